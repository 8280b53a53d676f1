#pragma once

#include "files/file_error.h"

#include <optional>
#include <utility>

namespace brolvax {

// What reading one of the program's files gives: its content, or the error
// that says why nothing was read. Every failure carries its error, and the
// content of a failed reading is left empty.
template <typename Content> struct Reading {
    Content content {};
    std::optional<FileError> error;

    bool ok() const { return !error.has_value(); }

    static Reading failed(FileError why) { return Reading {Content {}, std::move(why)}; }
};

}  // namespace brolvax
