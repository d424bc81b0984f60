#pragma once
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "game/data/PosixFileSystem.h"

namespace qhtest {

// The machine's file system with one step made to fail, as an unreadable file, a read-only folder,
// a full disk or a power cut would make it fail.
class FaultyFileSystem final : public Quenhollow::FileSystem {
public:
    enum class Step { None, Read, Rename, Create, Write, Sync, Close, SyncFolder };
    // GoOn: the step fails and the game carries on. Crash: the process dies there, so every later
    // call fails too and nothing is cleaned up; the next start meets what is left on disk.
    enum class After { GoOn, Crash };

    void FailAt(Step step, After after = After::GoOn) {
        step_ = step;
        after_ = after;
        crashed_ = false;
    }

    std::optional<std::string> ReadFile(const std::string& path) override {
        Check(Step::Read, EACCES, path);
        return real_.ReadFile(path);
    }
    bool Exists(const std::string& path) override {
        Check(Step::None, EIO, path);
        return real_.Exists(path);
    }
    bool IsRegularFile(const std::string& path) override {
        Check(Step::None, EIO, path);
        return real_.IsRegularFile(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Check(Step::Rename, EACCES, to);
        real_.Rename(from, to);
    }
    void Remove(const std::string& path) override {
        Check(Step::None, EIO, path);
        real_.Remove(path);
    }
    Handle Create(const std::string& path) override {
        Check(Step::Create, EROFS, path);
        return real_.Create(path);
    }
    void Write(const Handle& file, std::string_view bytes) override {
        if (Fails(Step::Write)) {
            // A full disk takes part of the text before it refuses the rest.
            real_.Write(file, bytes.substr(0, bytes.size() / 2));
            Throw(ENOSPC, file.path);
        }
        real_.Write(file, bytes);
    }
    void Sync(const Handle& file) override {
        Check(Step::Sync, EIO, file.path);
        real_.Sync(file);
    }
    void Close(const Handle& file) override {
        const bool fails = Fails(Step::Close);
        real_.Close(file);  // released either way, as close does (and as a dying process does)
        if (fails) Throw(EIO, file.path);
    }
    void SyncFolder(const std::string& folder) override {
        if (Fails(Step::SyncFolder)) return;  // best effort: the power goes right after the rename
        real_.SyncFolder(folder);
    }

private:
    bool Fails(Step step) {
        if (crashed_) return true;
        if (step == Step::None || step != step_) return false;
        if (after_ == After::Crash) crashed_ = true;
        return true;
    }
    void Check(Step step, int error, const std::string& path) {
        if (Fails(step)) Throw(error, path);
    }
    [[noreturn]] static void Throw(int error, const std::string& path) {
        throw std::system_error(error, std::generic_category(), "Cannot use " + path);
    }

    Quenhollow::PosixFileSystem real_;
    Step step_ = Step::None;
    After after_ = After::GoOn;
    bool crashed_ = false;
};

}  // namespace qhtest
