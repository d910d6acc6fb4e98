/*
 * Opens the data folder, loads two stores and a device identifier from it, and passes changed
 * stores to a background writer. Opening goes through open(), since the constructor needs a folder
 * that was really obtained; the constructor then loads everything, so a Storage is ready once it
 * exists. After attach(), the runtime's end of frame leads through the hook to endOfFrame(),
 * submit() and the writer. Destruction unhooks first, then writes what is left and waits for it.
 */
#include "engine/storage/storage.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/storage/atomic_file.hpp"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace engine {

// Holds a plain reference to its storage, so it has to leave the runtime's systems before the
// storage is gone.
class Storage::FrameHook : public System {
public:
    explicit FrameHook(Storage& storage) : storage_(storage) {}
    void afterFrame() override { storage_.endOfFrame(); }

private:
    Storage& storage_;
};

Storage* Storage::current_ = nullptr;

std::unique_ptr<Storage> Storage::open(const std::filesystem::path& folder) {
    auto dataFolder = DataFolder::open(folder);
    if (!dataFolder) return nullptr;
    return std::unique_ptr<Storage>(new Storage(std::move(dataFolder)));
}

Storage::Storage(std::unique_ptr<DataFolder> folder)
    : folder_(std::move(folder)),
      profile_("the profile", folder_->file(kProfileFile)),
      preferences_("the preferences", folder_->file(kPreferencesFile)) {
    profile_.load();
    preferences_.load();
    loadDeviceId();
    // The first storage made becomes the current one; a later one does not replace it, and the
    // destructor clears the pointer only if it is its own.
    if (!current_) current_ = this;
}

Storage::~Storage() {
    // The runtime may have ended or been replaced since attach(), so its pointer is compared with
    // the current one before it is used.
    if (runtime_ && Runtime::exists() && &Runtime::current() == runtime_) runtime_->removeSystem(hook_.get());
    writeAll();
    if (current_ == this) current_ = nullptr;
}

Storage& Storage::current() {
    if (!current_) throw std::logic_error("no storage");
    return *current_;
}

void Storage::attach(Runtime& runtime) {
    if (!hook_) hook_ = std::make_unique<FrameHook>(*this);
    // Attaching the same runtime twice must not add the hook twice.
    if (runtime_ == &runtime) return;
    runtime_ = &runtime;
    runtime.addSystem(hook_.get());
}

void Storage::submit(Store& store) {
    // Taken before the writable check on purpose: the snapshot clears the flush request, so a
    // store that may not be written does not come back every frame.
    std::string text = store.snapshot();
    if (!store.writable()) return;  // a damaged file that could not be moved aside is never written over
    writer_.submit(store.file(), std::move(text));
}

void Storage::endOfFrame() {
    for (Store* s : {&profile_, &preferences_})
        if (s->flushWanted()) submit(*s);
}

void Storage::writeAll() {
    for (Store* s : {&profile_, &preferences_})
        if (s->dirty() || s->flushWanted()) submit(*s);
    writer_.waitIdle();
}

namespace {

bool looksLikeDeviceId(const std::string& s) {
    // Upper-case digits fail too, matching the lower-case form that newDeviceId() writes.
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Not from the game's generator: the seed makes games repeatable, and two devices must not share
// an identifier because they were given the same seed.
std::string newDeviceId() {
    std::random_device device;
    std::string id;
    // Four numbers padded to eight digits give the 32 that looksLikeDeviceId() expects; 0x2a
    // becomes 0000002a.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

void Storage::loadDeviceId() {
    const std::filesystem::path file = folder_->file(kDeviceIdFile);
    std::string text, error;
    const ReadResult read = readFile(file, text, error);
    if (read == ReadResult::Ok) {
        // The file is saved with a line end, which has to go before the length is checked.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        if (looksLikeDeviceId(text)) {
            deviceId_ = text;
            return;
        }
        error = "not an identifier";
    }
    // A missing file is the normal first run and goes straight to making an identifier, without an
    // error in the log.
    if (read != ReadResult::Missing) {
        std::string moveError;
        const std::filesystem::path aside = moveAside(file, &moveError);
        if (aside.empty()) {
            // Keep the damaged one for whoever looks into it; this run uses a fresh identifier.
            Log::errorf(
                "the device identifier ({}) is damaged ({}) and cannot be moved aside ({}); using a new "
                "one for this run only",
                file.string(), error, moveError);
            deviceId_ = newDeviceId();
            return;
        }
        Log::errorf("the device identifier ({}) is damaged ({}); moved it to {} and made a new one",
                    file.string(), error, aside.filename().string());
    }
    deviceId_ = newDeviceId();
    if (!replaceFile(file, deviceId_ + "\n", &error))
        Log::errorf("could not save the device identifier: {}; it holds for this run only", error);
}

}  // namespace engine
