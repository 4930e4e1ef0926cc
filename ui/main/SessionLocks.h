// The sessions the modes hold on the main window and the controls they lock:
// which kinds are locked now, and every control shown as the open sessions
// want it, or as it was before the first of them once none is open.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "ui/main/ModeLocks.h"

class QObject;

namespace tavio::ui {

class SessionLocks {
public:
    // Controls that come and go (the history window's entry): asked for each
    // time the locks are applied, besides those added.
    using MoreControls = std::function<std::vector<QObject*>(Control kind)>;
    explicit SessionLocks(MoreControls moreControls = {}) : moreControls_(std::move(moreControls)) {}

    // A control behind `kind` (a widget or a menu item).
    void addControl(Control kind, QObject* control) { controls_[static_cast<int>(kind)].push_back(control); }

    // A session begins with its row; its number is returned.
    int open(const ModeLocks& locks);
    void change(int session, const ModeLocks& locks);
    // The session's row leaves; the controls show as the remaining sessions want them.
    void close(int session);

    bool anyOpen() const { return !sessions_.empty(); }
    // The window refuses this kind of control now.
    bool locked(Control kind) const { return combined().locked().contains(kind); }
    // Shows every kind again as the open sessions want it (a control was added meanwhile).
    void apply();

private:
    struct Session {
        int id;
        ModeLocks locks;
    };
    // A control of one kind as it was when it first came under a lock.
    struct Target {
        QPointer<QObject> object;
        bool hiddenBefore = false;
        bool enabledBefore = true;
    };

    ModeLocks combined() const;
    std::vector<QObject*> controlsOf(Control kind) const;

    MoreControls moreControls_;
    std::array<std::vector<QObject*>, kControlKinds> controls_{};
    std::array<std::vector<Target>, kControlKinds> targets_{};
    std::vector<Session> sessions_;
    int lastId_ = 0;
};

}  // namespace tavio::ui
