/*
 * Keeps the open sessions, each with its own ModeLocks, and after every open, change or close
 * recomputes their union and pushes it onto every control of each kind. A control's hidden and
 * enabled state is captured the first time it comes under a lock, so locks only hide or disable
 * relative to that state, while a "shown" lock overrides hiding. When the last session closes,
 * every remembered control gets its captured state back and the memory is emptied, so the next
 * session captures afresh.
 */
#include "ui/main/SessionLocks.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

namespace tavio::ui {

namespace {

// A widget counts as hidden by its own flag (isHidden), not by a hidden parent; an action counts
// as hidden when not visible. Any other object counts as visible and enabled, and setShown leaves
// it alone.
bool hiddenNow(const QObject* object) {
    if (auto* w = qobject_cast<const QWidget*>(object)) return w->isHidden();
    if (auto* a = qobject_cast<const QAction*>(object)) return !a->isVisible();
    return false;
}

bool enabledNow(const QObject* object) {
    if (auto* w = qobject_cast<const QWidget*>(object)) return w->isEnabled();
    if (auto* a = qobject_cast<const QAction*>(object)) return a->isEnabled();
    return true;
}

void setShown(QObject* object, bool hidden, bool enabled) {
    if (auto* w = qobject_cast<QWidget*>(object)) {
        w->setHidden(hidden);
        w->setEnabled(enabled);
    } else if (auto* a = qobject_cast<QAction*>(object)) {
        a->setVisible(!hidden);
        a->setEnabled(enabled);
    }
}

}  // namespace

// Ids start at 1 and rise by one per open, so the caller's number tells sessions apart.
int SessionLocks::open(const ModeLocks& locks) {
    sessions_.push_back({++lastId_, locks});
    apply();
    return lastId_;
}

// An unknown id changes no row but the locks are still reapplied.
void SessionLocks::change(int session, const ModeLocks& locks) {
    for (Session& s : sessions_)
        if (s.id == session) s.locks = locks;
    apply();
}

void SessionLocks::close(int session) {
    std::erase_if(sessions_, [session](const Session& s) { return s.id == session; });
    apply();
}

// Each set is the union over every open session, so one session locking a kind is enough.
ModeLocks SessionLocks::combined() const {
    ModeLocks all;
    for (const Session& s : sessions_) {
        all.hidden = all.hidden | s.locks.hidden;
        all.disabled = all.disabled | s.locks.disabled;
        all.refused = all.refused | s.locks.refused;
        all.shown = all.shown | s.locks.shown;
    }
    return all;
}

// The fixed controls come first, then the dynamic ones; apply skips any object already remembered,
// so one listed twice is captured once.
std::vector<QObject*> SessionLocks::controlsOf(Control kind) const {
    std::vector<QObject*> objects = controls_[static_cast<int>(kind)];
    if (moreControls_) {
        const std::vector<QObject*> more = moreControls_(kind);
        objects.insert(objects.end(), more.begin(), more.end());
    }
    return objects;
}

void SessionLocks::apply() {
    const ModeLocks locks = combined();
    for (int k = 0; k < kControlKinds; ++k) {
        const auto kind = static_cast<Control>(k);
        std::vector<Target>& targets = targets_[k];
        if (sessions_.empty()) {
            for (const Target& t : targets)
                if (t.object) setShown(t.object, t.hiddenBefore, t.enabledBefore);
            targets.clear();
            continue;
        }
        // Each control is remembered as it was when it first came under a lock.
        for (QObject* object : controlsOf(kind)) {
            const bool known =
                std::any_of(targets.begin(), targets.end(), [object](const Target& t) { return t.object == object; });
            if (!known) targets.push_back({object, hiddenNow(object), enabledNow(object)});
        }
        const bool shown = locks.shown.contains(kind);
        for (const Target& t : targets) {
            if (!t.object) continue;
            // A control hidden before any lock stays hidden unless its kind is in "shown", which
            // also overrides a hide lock; it is enabled only if it was enabled before and its kind
            // is not disabled.
            const bool hidden = !shown && (t.hiddenBefore || locks.hidden.contains(kind));
            setShown(t.object, hidden, t.enabledBefore && !locks.disabled.contains(kind));
        }
    }
}

}  // namespace tavio::ui
