// The session's solves as a table model for the timer's list: the number and
// the time of each, read from the open session when the view asks, so that a
// session of a hundred thousand solves costs one row per change, not a refill.
// The window tells the model what changed after the session has changed it.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>

namespace tavio::timer {
class OpenSession;
}

namespace tavio::ui {

class SolvesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn, TimeColumn, kColumnCount };

    explicit SolvesModel(QObject* parent = nullptr);

    // Another session (or none) shown: every row anew.
    void showSession(const timer::OpenSession* session);
    // The session gained a solve at `index` (a new one at the end, or one
    // moved in from another session).
    void solveInserted(std::size_t index);
    // The session lost the solve at `index` (deleted, or moved away).
    void solveRemoved(std::size_t index);
    // The solve at `index` has another penalty.
    void solveChanged(std::size_t index);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const timer::OpenSession* session_ = nullptr;
    // The rows the views know of: the session's count once each change is told.
    int rows_ = 0;
};

}  // namespace tavio::ui
