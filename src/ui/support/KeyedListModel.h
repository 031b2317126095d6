#pragma once

#include <QAbstractListModel>
#include <QtQml/qqml.h>

#include <vector>

namespace pebblenix {

/// The type of a list property. Its roles are the properties of the rows, under their own names.
class ListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to screen models.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    virtual int count() const = 0;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    explicit ListModel(const QMetaObject& rowType) : rowType_(rowType) {}
    virtual const void* rowAt(int index) const = 0;

private:
    const QMetaObject& rowType_;
};

/// A list that is given all its rows anew and tells its views only what differs, so that they keep their
/// delegates and their scroll position.
///
/// `Row` is a comparable `Q_GADGET` with a `QString key` that no two rows share. Members that are no
/// properties, such as a `Path`, stay out of QML: a view passes the key back and the model finds the row.
template <class Row>
class KeyedListModel final : public ListModel {
public:
    KeyedListModel() : ListModel(Row::staticMetaObject) {}

    int count() const override { return settled_ + static_cast<int>(old_.size()) - oldPassed_; }
    const std::vector<Row>& rows() const { return rows_; }

    /// Null when no row has that key. Valid until the rows are set again.
    const Row* find(const QString& key) const {
        const int place = places_.value(key, -1);
        return place < 0 ? nullptr : &rows_[place];
    }

    /// Takes time in proportion to the rows, however scattered the differences are.
    void setRows(std::vector<Row> rows) {
        const int countBefore = count();
        old_ = std::exchange(rows_, std::move(rows));
        settled_ = 0;
        indexKeys();
        while (oldPassed_ < std::ssize(old_)) {
            removeVanished();
            if (oldPassed_ < std::ssize(old_))
                keepNext();
        }
        insertUpTo(static_cast<int>(rows_.size()));
        old_ = {};
        oldPassed_ = 0;
        if (count() != countBefore)
            Q_EMIT countChanged();
    }

    /// For a different list, such as after another filter or order: views start again from the top.
    void resetRows(std::vector<Row> rows) {
        const int countBefore = count();
        beginResetModel();
        rows_ = std::move(rows);
        settled_ = static_cast<int>(rows_.size());
        indexKeys();
        endResetModel();
        if (count() != countBefore)
            Q_EMIT countChanged();
    }

    /// Changes one row, which keeps its key, without looking at the others.
    template <class Change>
    void updateRow(const QString& key, Change change) {
        if (const int place = places_.value(key, -1); place >= 0)
            updateAt(place, change);
    }

    /// Changes the rows where they stand; they keep their keys.
    template <class Change>
    void updateRows(Change change) {
        for (int place = 0; place < count(); ++place)
            updateAt(place, change);
    }

private:
    // While rows are being set, the list that views see is the settled new rows and then the old rows that
    // have not been passed yet.
    const void* rowAt(int place) const override {
        return place < settled_ ? &rows_[place] : &old_[oldPassed_ + place - settled_];
    }

    void indexKeys() {
        places_.clear();
        places_.reserve(std::ssize(rows_));
        for (int place = static_cast<int>(rows_.size()) - 1; place >= 0; --place)
            places_.insert(rows_[place].key, place);
    }

    /// A row that moved up has been inserted there already, so it leaves its old place too.
    void removeVanished() {
        int end = oldPassed_;
        while (end < std::ssize(old_) && places_.value(old_[end].key, -1) < settled_)
            ++end;
        if (end == oldPassed_)
            return;
        beginRemoveRows({}, settled_, settled_ + end - oldPassed_ - 1);
        oldPassed_ = end;
        endRemoveRows();
    }

    void keepNext() {
        insertUpTo(places_.value(old_[oldPassed_].key));
        if (!(old_[oldPassed_++] == rows_[settled_++]))
            Q_EMIT dataChanged(index(settled_ - 1), index(settled_ - 1));
    }

    void insertUpTo(int end) {
        if (end == settled_)
            return;
        beginInsertRows({}, settled_, end - 1);
        settled_ = end;
        endInsertRows();
    }

    template <class Change>
    void updateAt(int place, Change& change) {
        const Row before = rows_[place];
        change(rows_[place]);
        if (!(before == rows_[place]))
            Q_EMIT dataChanged(index(place), index(place));
    }

    std::vector<Row> rows_;
    QHash<QString, int> places_;
    std::vector<Row> old_;
    int settled_ = 0;
    int oldPassed_ = 0;
};

} // namespace pebblenix
