#include "ui/timer/SolvesModel.h"

#include "timer/store/OpenSession.h"
#include "ui/timer/TimerWindow.h"

namespace tavio::ui {

SolvesModel::SolvesModel(QObject* parent) : QAbstractTableModel(parent) {}

void SolvesModel::showSession(const timer::OpenSession* session) {
    beginResetModel();
    session_ = session;
    rows_ = session_ ? static_cast<int>(session_->times().solves().size()) : 0;
    endResetModel();
}

void SolvesModel::solveInserted(std::size_t index) {
    const int row = static_cast<int>(index);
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
    emit dataChanged(this->index(row, TimeColumn), this->index(row, TimeColumn), {Qt::DisplayRole});
}

int SolvesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SolvesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant SolvesModel::data(const QModelIndex& index, int role) const {
    if (!session_ || !index.isValid() || index.row() >= rows_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto& solves = session_->times().solves();
    if (row >= solves.size()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole) return {};
    if (index.column() == NumberColumn) return QString::number(index.row() + 1);
    return timerSolveText(solves[row]);
}

QVariant SolvesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    return section == NumberColumn ? QStringLiteral("No.") : tr("タイム");
}

}  // namespace tavio::ui
