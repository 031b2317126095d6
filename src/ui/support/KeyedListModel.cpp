#include "ui/support/KeyedListModel.h"

#include <QMetaProperty>

namespace pebblenix {

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const int property = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || property < 0 || property >= rowType_.propertyCount())
        return {};
    return rowType_.property(property).readOnGadget(rowAt(index.row()));
}

QHash<int, QByteArray> ListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int property = 0; property < rowType_.propertyCount(); ++property)
        names.insert(Qt::UserRole + property, rowType_.property(property).name());
    return names;
}

} // namespace pebblenix
