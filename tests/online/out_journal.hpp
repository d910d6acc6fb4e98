// Listens to out events by name and keeps what each firing carried, for the tests of the entity
// scripts and the managers that fire them; the test's thread plays the main thread.
#pragma once

#include "netclient/entity.hpp"
#include "netclient/event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

struct Heard {
    std::string name;
    std::vector<Net::Value> args;
};

class OutJournal {
public:
    explicit OutJournal(std::initializer_list<const char*> names) {
        for (const char* n : names) listen(n);
    }
    ~OutJournal() { Net::Event::deregisterOut(this); }
    OutJournal(const OutJournal&) = delete;
    OutJournal& operator=(const OutJournal&) = delete;

    void listen(const std::string& name) {
        Net::Event::registerOut(name, this, name, [this, name](const Net::Event::Args& args) {
            heard.push_back({name, args ? *args : std::vector<Net::Value>{}});
        });
    }
    // Runs the out pass and hands over what it brought.
    std::vector<Heard> take() {
        Net::Event::processOutEvents();
        return std::exchange(heard, {});
    }

    std::vector<Heard> heard;
};

}  // namespace testing_support
