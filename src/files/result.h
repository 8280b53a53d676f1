#pragma once

#include "files/file_error.h"

#include <optional>
#include <utility>

namespace brolvax {

// The content of a result that has none: a write, a removal, a record
// added to.
struct Done { };

// What everything of the files layer that can fail gives: its content (what
// was read or made, or Done), or the error that says why it failed and what
// the player is told. Every failure carries its error, and the content of a
// failed result is left empty. Only the system calls underneath keep an
// errno, and only until it becomes such an error.
template <typename Content = Done> struct [[nodiscard]] Result {
    Content content {};
    std::optional<FileError> error;

    bool ok() const { return !error.has_value(); }

    static Result failed(FileError why) { return Result {Content {}, std::move(why)}; }
};

}  // namespace brolvax
