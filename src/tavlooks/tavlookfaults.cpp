// SPDX-License-Identifier: LGPL-2.1-or-later
// What a designer would take for a fault of a drawn look rather than of its sheet, and the sample
// made to avoid it: text cut by its widget, widgets cut by their parents or over each other,
// pop-ups over the sample.
#include "tavlooktree_p.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleFactory>
#include <QTabBar>
#include <QToolButton>

namespace {

// A tab's size as its bar lays it out (protected).
struct TabBarHint : QTabBar
{
    using QTabBar::tabSizeHint;
};

QSize tabSizeHint(const QTabBar *bar, int index)
{
    return (bar->*(&TabBarHint::tabSizeHint))(index);
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString shortened(const QString &text)
{
    const QString line = text.section(QLatin1Char('\n'), 0, 0);
    return line.size() > 40 ? line.left(39) + QChar(0x2026) : line;
}

QSize textSize(const QWidget *widget, const QString &text)
{
    const QFontMetrics metrics(widget->font());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// The one line of text a widget shows, and the room it gives it.
struct ShownText
{
    QString text;
    /// What the text needs and what the widget gives, in the same measure: the text itself in
    /// the widget's text area, or the widget's size hint against its size.
    QSize needed;
    QSize given;

    bool cut() const { return given.width() < needed.width() || given.height() < needed.height(); }
    QSize shortfall() const { return (needed - given).expandedTo(QSize(0, 0)); }
};

// Room around the text of a button with a box: 4 pixels either side, 1 above and below, and
// clear of rounded corners.
QSize buttonRoom(const QWidget *widget, int radius)
{
    return QSize(qMax(8, 2 * qMin(radius, widget->height() / 2)), 2);
}

// @p boxed: the radius of the corners of the box the widget's rules draw, or -1 for none.
bool shownText(QWidget *widget, int boxed, ShownText *shown)
{
    const QSize size = widget->size();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return false;
        *shown = {label->text(), label->minimumSizeHint(), size};
        return true;
    }
    if (auto *push = qobject_cast<QPushButton *>(widget)) {
        if (push->text().isEmpty())
            return false;
        const auto option = tavStyleOption<QPushButton, QStyleOptionButton>(push);
        const QRect contents
            = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        QSize needed = textSize(push, push->text());
        if (!push->icon().isNull())
            needed.rwidth() += push->iconSize().width() + 4;
        if (push->menu())
            needed.rwidth()
                += push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push);
        if (boxed >= 0)
            needed += buttonRoom(push, boxed);
        *shown = {push->text(), needed, contents.size()};
        return true;
    }
    if (qobject_cast<QToolButton *>(widget) || qobject_cast<QCheckBox *>(widget)
        || qobject_cast<QRadioButton *>(widget)) {
        const auto *button = static_cast<QAbstractButton *>(widget);
        if (button->text().isEmpty())
            return false;
        QSize needed = button->sizeHint();
        if (boxed >= 0 && qobject_cast<QToolButton *>(widget))
            needed += buttonRoom(widget, boxed);
        *shown = {button->text(), needed, size};
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return false;
        const auto option = tavStyleOption<QComboBox, QStyleOptionComboBox>(combo);
        QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
        // Where the rule gives no padding or margin, the widget style draws the text, in its own
        // field less a pixel either side.
        static QStyle *const base = QStyleFactory::create(QStringLiteral("Fusion"));
        if (base) {
            const QRect own = base->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, combo)
                                  .adjusted(1, 0, -1, 0);
            field.setWidth(qMin(field.width(), own.width()));
        }
        *shown = {combo->currentText(), textSize(combo, combo->currentText()), field.size()};
        return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return false;
        const auto option = tavStyleOption<QLineEdit, QStyleOptionFrame>(edit);
        const QRect contents
            = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                  .marginsRemoved(edit->textMargins());
        // Qt's own margin on either side of the text.
        *shown = {edit->text(), textSize(edit, edit->text()) + QSize(4, 0), contents.size()};
        return true;
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        if (group->title().isEmpty())
            return false;
        const auto option = tavStyleOption<QGroupBox, QStyleOptionGroupBox>(group);
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        *shown = {group->title(), QSize(title.right() + 1, title.bottom() + 1), size};
        return true;
    }
    if (TavLookCaption *caption = tavLookCaption(widget)) {
        if (caption->caption().isEmpty())
            return false;
        // Painted in the contents less 6 and 3 pixels on either side.
        const QSize around = QSize(12, 6);
        *shown = {caption->caption(), textSize(widget, caption->caption()) + around,
                  widget->contentsRect().size()};
        return true;
    }
    return false;
}

void setShownText(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setItemText(combo->currentIndex(), text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(text);
    else if (TavLookCaption *caption = tavLookCaption(widget))
        caption->setCaption(text, caption->centred());
}

// The part of a tab bar that its scroll buttons leave.
QRect tabBarShown(QTabBar *bar)
{
    QRect shown = bar->rect();
    for (QToolButton *button :
         bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->isVisible())
            continue;
        if (button->x() > shown.center().x())
            shown.setRight(qMin(shown.right(), button->x() - 1));
        else
            shown.setLeft(qMax(shown.left(), button->geometry().right() + 1));
    }
    return shown;
}

// The tabs with text that a bar cuts: at its edge, under its scroll buttons, or narrower than
// they ask to be.
QStringList cutTabs(QTabBar *bar)
{
    const QRect shown = tabBarShown(bar);
    QStringList cut;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (bar->tabText(i).isEmpty() || !tab.intersects(bar->rect()))
            continue;
        if (!shown.contains(tab) || tab.width() < tabSizeHint(bar, i).width())
            cut.append(bar->tabText(i));
    }
    return cut;
}

QList<QWidget *> visibleWidgets(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [window](QWidget *w) { return !w->isVisibleTo(window); }),
                  widgets.end());
    return widgets;
}

// The widget of the sample that holds @p widget (itself, or the one Qt made it for).
QWidget *sampleOwner(QWidget *widget, const TavLookSample &sample)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (sample.names.contains(up))
            return up;
        if (up->isWindow())
            break;
    }
    return nullptr;
}

bool grow(QWidget *widget, const QSize &by)
{
    const QSize wanted = widget->size() + by;
    if (wanted.width() > widget->maximumWidth() || wanted.height() > widget->maximumHeight())
        return false;
    widget->setMinimumSize(widget->minimumSize().expandedTo(wanted));
    return true;
}

bool viewport(const QWidget *widget)
{
    const auto *area = widget ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget())
                              : nullptr;
    return area && area->viewport() == widget;
}

void relayout(QWidget *host)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    host->adjustSize();
    QCoreApplication::processEvents();
}

// The widgets of the sample that a pop-up stands over: leaves (not the containers the widgets
// stand in) other than the one it opens from.
QStringList coveredBy(QWidget *popup, QWidget *host, const TavLookSample &sample)
{
    QStringList covered;
    const QWidget *owner = popup->parentWidget();
    for (auto it = sample.names.cbegin(); it != sample.names.cend(); ++it) {
        QWidget *widget = it.key();
        if (!widget->isVisible() || widget->window() != host || widget->layout() || !owner
            || owner == widget || widget->isAncestorOf(owner) || owner->isAncestorOf(widget))
            continue;
        if (popup->geometry().intersects(QRect(widget->mapToGlobal(QPoint()), widget->size())))
            covered.append(it.value());
    }
    covered.sort();
    return covered;
}

} // namespace

void tavPlacePopups(QWidget *host, const QVector<QWidget *> &popups, const TavLookSample &sample)
{
    // Beside the sample, level with where Qt opened it, when it would hide another widget or
    // pop-up.
    int right = host->geometry().right();
    for (int i = 0; i < popups.size(); ++i) {
        QWidget *popup = popups.at(i);
        // A combo box's list opens below it, as on Windows: the widget style would open it over
        // the combo box, hiding what its rules draw while it is open.
        if (auto *combo = qobject_cast<QComboBox *>(popup->parentWidget()))
            popup->move(combo->mapToGlobal(QPoint(0, combo->height())));
        bool over = !coveredBy(popup, host, sample).isEmpty();
        for (int j = 0; j < i; ++j)
            over |= popup->geometry().intersects(popups.at(j)->geometry());
        if (over) {
            popup->move(right + 9, qMax(host->y(), popup->y()));
            right = popup->geometry().right();
        }
    }
}

void tavFitTexts(QWidget *host, const TavLookSample &sample)
{
    // A bar that scrolls its tabs is as wide as the tabs with text and its buttons: the
    // rest, blank, run under the buttons.
    for (QTabBar *bar : host->findChildren<QTabBar *>()) {
        if (!sample.names.contains(bar) || !bar->usesScrollButtons() || !bar->isVisible())
            continue;
        int last = -1;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->tabText(i).isEmpty())
                last = i;
        }
        const QRect shown = tabBarShown(bar);
        if (last >= 0 && shown != bar->rect()) {
            bar->setFixedWidth(bar->width() - (shown.right() - bar->tabRect(last).right()));
            relayout(host);
        }
    }
    // Room for every text, where the sheet lets the widget grow; elided where it does not.
    for (int round = 0; round < 4; ++round) {
        bool changed = false;
        for (QWidget *widget : visibleWidgets(host)) {
            ShownText shown;
            QWidget *owner = sampleOwner(widget, sample);
            if (auto *bar = qobject_cast<QTabBar *>(widget)) {
                int wanted = 0;
                for (int i = 0; i < bar->count(); ++i)
                    wanted += tabSizeHint(bar, i).width();
                // A tab widget's bar scrolls past 200 pixels, its size hint's limit.
                if (!cutTabs(bar).isEmpty() && owner && (owner != bar || !bar->usesScrollButtons()))
                    changed |= grow(owner, QSize(qMax(1, wanted - bar->width()), 0));
                continue;
            }
            if (!owner || !shownText(widget, sample.boxed.value(widget, -1), &shown) || !shown.cut())
                continue;
            if (grow(owner, shown.shortfall())) {
                changed = true;
                continue;
            }
            if (owner != widget && !tavLookCaption(widget))
                continue;
            const QFontMetrics metrics(widget->font());
            const int room = metrics.horizontalAdvance(shown.text) - shown.shortfall().width();
            const QString elided = metrics.elidedText(shown.text, Qt::ElideRight, room);
            // A caption with no room for a word of it goes.
            setShownText(widget, elided.size() < 3 ? QString() : elided);
            changed = true;
        }
        if (!changed)
            break;
        relayout(host);
    }
}

QStringList tavLayoutFaults(QWidget *host, const QVector<QWidget *> &popups,
                            const TavLookSample &sample)
{
    QStringList faults;
    const auto add = [&faults](const QString &fault) {
        if (!faults.contains(fault))
            faults.append(fault);
    };
    const auto nameOf = [&sample](QWidget *widget) {
        const QString name = sample.names.value(widget);
        if (!name.isEmpty())
            return name;
        return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                              : widget->objectName();
    };
    // A pop-up is named by the widget it opens from.
    const auto popupName = [&sample](QWidget *popup) {
        for (QObject *up = popup->parent(); up; up = up->parent()) {
            const QString name = sample.names.value(qobject_cast<QWidget *>(up));
            if (!name.isEmpty())
                return name;
        }
        return QString::fromLatin1(popup->metaObject()->className());
    };
    QVector<QWidget *> windows = {host};
    windows += popups;
    for (QWidget *window : qAsConst(windows)) {
        for (QWidget *widget : visibleWidgets(window)) {
            ShownText shown;
            if (auto *bar = qobject_cast<QTabBar *>(widget)) {
                const QStringList cut = cutTabs(bar);
                if (!cut.isEmpty())
                    add(QStringLiteral("%1: tab%2 \"%3\" cut by the bar's edge or its scroll "
                                       "buttons")
                            .arg(nameOf(widget), cut.size() > 1 ? QStringLiteral("s") : QString(),
                                 cut.join(QStringLiteral("\", \""))));
            } else if (shownText(widget, sample.boxed.value(widget, -1), &shown) && shown.cut()) {
                add(QStringLiteral("%1: \"%2\" %3: it needs %4, its widget gives it %5")
                        .arg(nameOf(widget), shortened(shown.text),
                             sample.boxed.contains(widget)
                                 ? QStringLiteral("cut or touching its box")
                                 : QStringLiteral("cut"),
                             sizeText(shown.needed), sizeText(shown.given)));
            }
        }
    }
    // No text over the picture a widget's rules draw in its middle.
    for (auto it = sample.pictures.cbegin(); it != sample.pictures.cend(); ++it) {
        QWidget *widget = it.key();
        ShownText shown;
        if (!widget->isVisible() || !shownText(widget, -1, &shown))
            continue;
        QRect text(QPoint(), textSize(widget, shown.text));
        if (TavLookCaption *caption = tavLookCaption(widget)) {
            const QRect area = widget->contentsRect().adjusted(6, 3, -6, -3);
            if (caption->centred())
                text.moveCenter(area.center());
            else
                text.moveTopLeft(area.topLeft());
        } else {
            text = widget->rect();
        }
        QRect picture(QPoint(), it.value().boundedTo(widget->contentsRect().size()));
        picture.moveCenter(widget->contentsRect().center());
        if (text.intersects(picture))
            add(QStringLiteral("%1: \"%2\" stands over the picture its rules draw")
                    .arg(sample.names.value(widget), shortened(shown.text)));
    }
    // The sample's widgets within their parents and apart from their siblings.
    QHash<QWidget *, QVector<QWidget *>> byParent;
    for (auto it = sample.names.cbegin(); it != sample.names.cend(); ++it) {
        QWidget *widget = it.key();
        if (!widget->isVisible() || widget->isWindow())
            continue;
        QWidget *parent = widget->parentWidget();
        if (!parent || viewport(parent))
            continue;
        byParent[parent].append(widget);
        if (!parent->rect().contains(widget->geometry()))
            add(QStringLiteral("%1: cut by %2: it stands at %3,%4 %5 in %6")
                    .arg(it.value(), nameOf(parent))
                    .arg(widget->x())
                    .arg(widget->y())
                    .arg(sizeText(widget->size()), sizeText(parent->size())));
    }
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        const QVector<QWidget *> &siblings = it.value();
        for (int i = 0; i < siblings.size(); ++i) {
            for (int j = i + 1; j < siblings.size(); ++j) {
                if (siblings.at(i)->geometry().intersects(siblings.at(j)->geometry())) {
                    QStringList names = {sample.names.value(siblings.at(i)),
                                         sample.names.value(siblings.at(j))};
                    names.sort();
                    add(QStringLiteral("%1 and %2 overlap").arg(names.at(0), names.at(1)));
                }
            }
        }
    }
    // A pop-up over another, or over a widget other than the one it opens from.
    for (int i = 0; i < popups.size(); ++i) {
        const QRect popup = popups.at(i)->geometry();
        for (int j = i + 1; j < popups.size(); ++j) {
            if (popup.intersects(popups.at(j)->geometry()))
                add(QStringLiteral("the pop-ups of %1 and %2 stand over each other")
                        .arg(popupName(popups.at(i)), popupName(popups.at(j))));
        }
        for (const QString &covered : coveredBy(popups.at(i), host, sample))
            add(QStringLiteral("the pop-up of %1 stands over %2")
                    .arg(popupName(popups.at(i)), covered));
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}
