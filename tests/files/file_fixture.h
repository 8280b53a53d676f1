#pragma once

// Helpers shared by the tests of src/files: a temporary working directory,
// whole files as bytes, made-up rows, and file rights that hold for root too.

#include "core/row_arrays.h"
#include "file_bytes.h"
#include "made_up_rows.h"
#include "signs_text.h"
#include "working_directory.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace brolvax::test {

// Root passes every permission check, so while this object lives the file
// rights of this thread are those of an ordinary user ("nobody"), and a
// folder or file without rights refuses root as well.
class WithoutRootFileRights {
public:
    WithoutRootFileRights()
    {
        if (geteuid() != 0) {
            active_ = true;
            return;
        }
        constexpr uid_t kNobody = 65534;
        setfsuid(kNobody);
        active_ = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
        changed_ = true;
    }
    ~WithoutRootFileRights()
    {
        if (changed_)
            setfsuid(0);
    }
    WithoutRootFileRights(const WithoutRootFileRights&) = delete;
    WithoutRootFileRights& operator=(const WithoutRootFileRights&) = delete;

    // False when the rights could not be given up; the test should skip.
    bool isActive() const { return active_; }

private:
    bool active_ = false;
    bool changed_ = false;
};

// While it lives: the working folder with the given rights, and the file
// rights of an ordinary user for this thread, so that the folder refuses the
// test as it would refuse the user. Afterwards the folder is open again.
class OrdinaryUserInFolder {
public:
    explicit OrdinaryUserInFolder(mode_t folderMode)
    {
        ok_ = ::chmod(".", folderMode) == 0;
        rights_.emplace();
    }
    ~OrdinaryUserInFolder()
    {
        rights_.reset();
        ::chmod(".", 0755);
    }
    OrdinaryUserInFolder(const OrdinaryUserInFolder&) = delete;
    OrdinaryUserInFolder& operator=(const OrdinaryUserInFolder&) = delete;

    // False when the rights could not be given up; the test should skip.
    bool isActive() const { return ok_ && rights_->isActive(); }

private:
    std::optional<WithoutRootFileRights> rights_;
    bool ok_ = false;
};

}  // namespace brolvax::test
