/*
 * Sends one text to the toast, if there is one, and to the status line.
 */
#include "modes/merge/merge_notice.hpp"

#include "config/status_line.hpp"
#include "config/toast.hpp"

namespace merge_notice {

void refuse(const std::string& text) {
    if (Toast* toast = Toast::instance->get()) toast->ShowMessage(text, 2);
    StatusLine::info(text);
}

}  // namespace merge_notice
