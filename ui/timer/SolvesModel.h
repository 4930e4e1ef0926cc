// The session's solves as a table model for the timer's list: the number, the
// time and the comment of each, read from the open session when the view asks,
// so that a session of a hundred thousand solves costs one row per change, not
// a refill. The window tells the model what changed after the session has
// changed it. The comments are the one column the user edits in the list: an
// edited comment is kept in the database before the list shows it.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace tavio::timer {
class OpenSession;
class TimesDatabase;
}  // namespace tavio::timer

namespace tavio::ui {

// The longest comment typed in the list; a longer one read from a file stays
// whole unless the user shortens it.
inline constexpr int kLongestTypedComment = 1000;

class SolvesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn, TimeColumn, CommentColumn, kColumnCount };

    // The comments are read from `db` (which must outlive the model) as their
    // rows are first shown, and written to it as they are edited.
    explicit SolvesModel(timer::TimesDatabase& db, QObject* parent = nullptr);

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
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A comment (Qt::EditRole of the comment column): kept in the database at
    // once. False, with failed() told, when the database refuses it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The database refused a comment; its error() says why.
    void failed();

private:
    const QString& commentOf(std::size_t row) const;

    timer::TimesDatabase& db_;
    const timer::OpenSession* session_ = nullptr;
    // The rows the views know of: the session's count once each change is told.
    int rows_ = 0;
    // The comments read so far, by solve id: the open session keeps numbers only.
    mutable QHash<std::int64_t, QString> comments_;
};

}  // namespace tavio::ui
