// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CLIENTWIDGETS_H
#define CLIENTWIDGETS_H

#include <QtCore/private/qmetaobjectbuilder_p.h>

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QWidget>

// The client's own widget classes, as Qt's style-sheet engine sees them: it matches a type
// selector against the widget's meta-object class name and those of its superclasses. A client
// class here is a Qt widget whose meta-object carries the client's class name above its Qt base.

inline const QMetaObject *clientMetaObject(const QByteArray &className, const QMetaObject *base)
{
    // Kept for the process's life, and reachable to its end (not a leak).
    static auto *built = new QHash<QPair<QByteArray, const QMetaObject *>, const QMetaObject *>;
    const auto key = qMakePair(className, base);
    const QMetaObject *&meta = (*built)[key];
    if (!meta) {
        QMetaObjectBuilder builder;
        builder.setClassName(className);
        builder.setSuperClass(base);
        meta = builder.toMetaObject();
    }
    return meta;
}

template<class Base> class ClientWidget : public Base
{
public:
    ClientWidget(const QMetaObject *meta, QWidget *parent)
        : Base(parent)
        , m_meta(meta)
    {
    }
    const QMetaObject *metaObject() const override { return m_meta; }

private:
    const QMetaObject *m_meta;
};

/// A widget of the client's class @p className, derived from @p Base.
template<class Base = QWidget>
Base *clientWidget(const char *className, QWidget *parent, const QString &objectName = QString())
{
    auto *widget
        = new ClientWidget<Base>(clientMetaObject(className, &Base::staticMetaObject), parent);
    widget->setObjectName(objectName);
    // The client's plain widgets ask for a style-sheet ground, or the engine paints none.
    if (&Base::staticMetaObject == &QWidget::staticMetaObject)
        widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

#endif // CLIENTWIDGETS_H
