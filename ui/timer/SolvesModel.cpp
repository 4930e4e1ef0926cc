/*
 * Serves the timer list's three columns from the open session's solves, reading them only when a
 * view asks. rows_ is the count the views know; the window's solveInserted, solveRemoved and
 * solveChanged calls keep it and the views in step with the session one row at a time, while
 * showSession resets everything. Comments are read from the database per solve id on first use and
 * cached in comments_; setData writes to the database first and only then updates the cache and
 * the view.
 */
#include "ui/timer/SolvesModel.h"

#include "timer/store/OpenSession.h"
#include "timer/store/TimesDatabase.h"
#include "ui/common/QtText.h"
#include "ui/timer/TimerWindow.h"

namespace tavio::ui {

namespace {

// How much of a comment the list and its tip show: a comment of a whole page
// is not laid out at every paint.
constexpr qsizetype kListedCommentChars = 200;
constexpr qsizetype kTipCommentChars = 1000;

QString cut(const QString& text, qsizetype chars) {
    // A comment of 201 characters becomes its first 200 plus an ellipsis; one of 200 is returned
    // as it is.
    return text.size() <= chars ? text : text.left(chars) + QChar(0x2026);
}

// On one line of the list: line breaks, tabs and other control characters as
// spaces, as a line edit shows them.
QString listedComment(const QString& comment) {
    QString out = cut(comment, kListedCommentChars);
    // Cut first, so at most 200 characters and the ellipsis are scanned.
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return out;
}

}  // namespace

SolvesModel::SolvesModel(timer::TimesDatabase& db, QObject* parent) : QAbstractTableModel(parent), db_(db) {}

void SolvesModel::showSession(const timer::OpenSession* session) {
    // A full reset, because every row may belong to another session; the comment cache is emptied
    // for the same reason, and a null session leaves zero rows.
    beginResetModel();
    session_ = session;
    rows_ = session_ ? static_cast<int>(session_->times().solves().size()) : 0;
    comments_.clear();
    endResetModel();
}

void SolvesModel::solveInserted(std::size_t index) {
    const int row = static_cast<int>(index);
    // The views must hear of the row before the count grows, so begin comes before the increment.
    beginInsertRows({}, row, row);
    ++rows_;
    endInsertRows();
}

void SolvesModel::solveRemoved(std::size_t index) {
    const int row = static_cast<int>(index);
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}

void SolvesModel::solveChanged(std::size_t index) {
    const int row = static_cast<int>(index);
    // Only the time column changes with a penalty; number and comment stay as they are.
    emit dataChanged(this->index(row, TimeColumn), this->index(row, TimeColumn), {Qt::DisplayRole});
}

// A flat table: a valid parent has no rows under it.
int SolvesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SolvesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Callers check that a session is shown and the row exists. A solve the database cannot return is
// cached as an empty comment, so it is not asked for again.
const QString& SolvesModel::commentOf(std::size_t row) const {
    const std::int64_t id = session_->times().solves()[row].id;
    auto found = comments_.find(id);
    if (found == comments_.end()) {
        const std::optional<timer::Solve> solve = db_.solve(id);
        found = comments_.insert(id, solve ? qtText(solve->comment) : QString());
    }
    return *found;
}

QVariant SolvesModel::data(const QModelIndex& index, int role) const {
    // Both rows_ and the session's own count are checked, since the two can differ until the
    // window reports a change.
    if (!session_ || !index.isValid() || index.row() >= rows_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto& solves = session_->times().solves();
    if (row >= solves.size()) return {};
    if (index.column() == CommentColumn) {
        switch (role) {
            // The list shows the cut, flattened text, while the editor gets the whole comment
            // through EditRole.
            case Qt::DisplayRole: return listedComment(commentOf(row));
            case Qt::EditRole: return commentOf(row);
            case Qt::ToolTipRole: {
                const QString& comment = commentOf(row);
                if (comment.isEmpty()) return {};
                // Plain text however it looks: "<b>" in a comment is not markup.
                return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>")
                    .arg(cut(comment, kTipCommentChars).toHtmlEscaped());
            }
            default: return {};
        }
    }
    // Reached only by the number and time columns, since the comment column has already returned.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole) return {};
    // The number is the row counted from 1: row 0 shows "1".
    if (index.column() == NumberColumn) return QString::number(index.row() + 1);
    return timerSolveText(solves[row]);
}

QVariant SolvesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
        case NumberColumn: return QStringLiteral("No.");
        case TimeColumn: return tr("タイム");
        // Any other section is the comment column.
        default: return tr("コメント");
    }
}

Qt::ItemFlags SolvesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only comments are editable; number and time stay read-only.
    if (index.isValid() && index.column() == CommentColumn) f |= Qt::ItemIsEditable;
    return f;
}

bool SolvesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!session_ || role != Qt::EditRole || !index.isValid() || index.column() != CommentColumn ||
        index.row() >= rows_ || static_cast<std::size_t>(index.row()) >= session_->times().solves().size())
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    const QString comment = value.toString();
    // An unchanged comment reports success without touching the database.
    if (comment == commentOf(row)) return true;  // nothing to write
    const std::int64_t id = session_->times().solves()[row].id;
    const std::string kept = comment.toStdString();
    // On failure the cache keeps the old comment, so the list goes on showing what the database
    // holds.
    if (!db_.setComment(id, kept)) {
        emit failed();
        return false;
    }
    // As the database holds it: a lone surrogate has become U+FFFD on the way to UTF-8.
    comments_.insert(id, qtText(kept));
    // All three roles come from the comment, so all three are told.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    return true;
}

}  // namespace tavio::ui
