// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tavlooktree_p.h"

#include "clientwidgets.h"
#include "tavstandins.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <numeric>
#include <type_traits>

namespace {

// The order in which states are named and applied: a pop-up opens first, a disabled widget
// takes no hover.
const QStringList &stateOrder()
{
    static const QStringList order = {
        QStringLiteral("open"),  QStringLiteral("checked"), QStringLiteral("focus"),
        QStringLiteral("hover"), QStringLiteral("pressed"), QStringLiteral("disabled"),
    };
    return order;
}

QString stateLabel(const QSet<QString> &states)
{
    QStringList names;
    for (const QString &state : stateOrder()) {
        if (states.contains(state))
            names.append(state);
    }
    return names.isEmpty() ? QStringLiteral("normal") : names.join(QStringLiteral(" + "));
}

// The height of the picture that a widget's own rules draw in its middle, below its caption or the
// widgets it holds.
const char *const PictureRoom = "tavPictureRoom";

// A widget of the tree: a Qt class, or a class of the client above one (the engine reads the
// class names from the meta-object). It asks for room for its caption and for the widgets it
// holds, which the size hints of labels, buttons and inputs leave out.
template<class Base> class LookWidget : public Base, public TavLookCaption
{
public:
    LookWidget(const QMetaObject *meta, QWidget *parent)
        : Base(parent)
        , m_meta(meta)
    {
    }
    const QMetaObject *metaObject() const override { return m_meta; }

    QSize sizeHint() const override { return withContent(Base::sizeHint(), false); }
    QSize minimumSizeHint() const override { return withContent(Base::minimumSizeHint(), true); }
    bool hasHeightForWidth() const override
    {
        return this->layout() ? this->layout()->hasHeightForWidth() : Base::hasHeightForWidth();
    }
    int heightForWidth(int width) const override
    {
        return this->layout() ? this->layout()->totalHeightForWidth(width)
                              : Base::heightForWidth(width);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Base::paintEvent(event);
        if (caption().isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(this->palette().color(this->foregroundRole()));
        painter.setFont(this->font());
        painter.drawText(captionArea(), centred() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop,
                         caption());
    }

private:
    QRect captionArea() const { return this->contentsRect().adjusted(6, 3, -6, -3); }

    QSize withContent(QSize size, bool minimum) const
    {
        if (const QLayout *layout = this->layout())
            size = size.expandedTo(minimum ? layout->totalMinimumSize() : layout->totalSizeHint());
        if (!caption().isEmpty()) {
            const QFontMetrics metrics(this->font());
            const QSize around = this->size() - captionArea().size();
            size = size.expandedTo(
                QSize(metrics.horizontalAdvance(caption()), metrics.height()) + around);
            // A picture in the middle, below the caption at the top.
            const int picture = this->property(PictureRoom).toInt();
            if (picture > 0 && !centred() && !this->layout())
                size.setHeight(qMax(size.height(),
                                    2 * (metrics.height() + around.height()) + picture + 4));
        }
        return size;
    }

    const QMetaObject *m_meta;
};

QString captionOf(QWidget *widget)
{
    const TavLookCaption *caption = tavLookCaption(widget);
    return caption ? caption->caption() : QString();
}

// Plain widgets paint their name; Qt's others show their own content.
void setCaption(QWidget *widget, const QString &caption, bool centred)
{
    if (dynamic_cast<LookWidget<QWidget> *>(widget) || dynamic_cast<LookWidget<QFrame> *>(widget)
        || dynamic_cast<LookWidget<QDialog> *>(widget))
        tavLookCaption(widget)->setCaption(caption, centred);
}

struct QtClass
{
    const QMetaObject *meta;
    std::function<QWidget *(const QMetaObject *, QWidget *)> create;
};

template<class T> QtClass qtClass()
{
    return {&T::staticMetaObject, [](const QMetaObject *meta, QWidget *parent) -> QWidget * {
                return new LookWidget<T>(meta, parent);
            }};
}

// The Qt classes that selectors name and the tree can make; abstract ones are made of a concrete
// subclass (aliases below).
const QMap<QString, QtClass> &qtClasses()
{
    static const QMap<QString, QtClass> classes = {
        {QStringLiteral("QWidget"), qtClass<QWidget>()},
        {QStringLiteral("QFrame"), qtClass<QFrame>()},
        {QStringLiteral("QLabel"), qtClass<QLabel>()},
        {QStringLiteral("QPushButton"), qtClass<QPushButton>()},
        {QStringLiteral("QToolButton"), qtClass<QToolButton>()},
        {QStringLiteral("QCheckBox"), qtClass<QCheckBox>()},
        {QStringLiteral("QRadioButton"), qtClass<QRadioButton>()},
        {QStringLiteral("QLineEdit"), qtClass<QLineEdit>()},
        {QStringLiteral("QTextEdit"), qtClass<QTextEdit>()},
        {QStringLiteral("QPlainTextEdit"), qtClass<QPlainTextEdit>()},
        {QStringLiteral("QTextBrowser"), qtClass<QTextBrowser>()},
        {QStringLiteral("QComboBox"), qtClass<QComboBox>()},
        {QStringLiteral("QSpinBox"), qtClass<QSpinBox>()},
        {QStringLiteral("QDoubleSpinBox"), qtClass<QDoubleSpinBox>()},
        {QStringLiteral("QDateEdit"), qtClass<QDateEdit>()},
        {QStringLiteral("QTimeEdit"), qtClass<QTimeEdit>()},
        {QStringLiteral("QDateTimeEdit"), qtClass<QDateTimeEdit>()},
        {QStringLiteral("QCalendarWidget"), qtClass<QCalendarWidget>()},
        {QStringLiteral("QSlider"), qtClass<QSlider>()},
        {QStringLiteral("QScrollBar"), qtClass<QScrollBar>()},
        {QStringLiteral("QProgressBar"), qtClass<QProgressBar>()},
        {QStringLiteral("QScrollArea"), qtClass<QScrollArea>()},
        {QStringLiteral("QListView"), qtClass<QListView>()},
        {QStringLiteral("QListWidget"), qtClass<QListWidget>()},
        {QStringLiteral("QTreeView"), qtClass<QTreeView>()},
        {QStringLiteral("QTreeWidget"), qtClass<QTreeWidget>()},
        {QStringLiteral("QTableView"), qtClass<QTableView>()},
        {QStringLiteral("QTableWidget"), qtClass<QTableWidget>()},
        {QStringLiteral("QTabWidget"), qtClass<QTabWidget>()},
        {QStringLiteral("QTabBar"), qtClass<QTabBar>()},
        {QStringLiteral("QStackedWidget"), qtClass<QStackedWidget>()},
        {QStringLiteral("QGroupBox"), qtClass<QGroupBox>()},
        {QStringLiteral("QMenu"), qtClass<QMenu>()},
        {QStringLiteral("QDialog"), qtClass<QDialog>()},
        {QStringLiteral("QMainWindow"), qtClass<QMainWindow>()},
        {QStringLiteral("QGraphicsView"), qtClass<QGraphicsView>()},
        {QStringLiteral("QSplitter"), qtClass<QSplitter>()},
        {QStringLiteral("QDialogButtonBox"), qtClass<QDialogButtonBox>()},
    };
    return classes;
}

QString concreteClass(const QString &name)
{
    static const QMap<QString, QString> aliases = {
        {QStringLiteral("QAbstractButton"), QStringLiteral("QPushButton")},
        {QStringLiteral("QAbstractItemView"), QStringLiteral("QListView")},
        {QStringLiteral("QAbstractScrollArea"), QStringLiteral("QScrollArea")},
        {QStringLiteral("QAbstractSpinBox"), QStringLiteral("QSpinBox")},
        {QStringLiteral("QAbstractSlider"), QStringLiteral("QSlider")},
    };
    return aliases.value(name, name);
}

bool isQtClass(const QString &name)
{
    return qtClasses().contains(concreteClass(name));
}

bool inherits(const QString &type, const char *base)
{
    const auto it = qtClasses().constFind(type);
    if (it == qtClasses().cend())
        return false;
    for (const QMetaObject *meta = it->meta; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), base) == 0)
            return true;
    }
    return false;
}

// What a name says about the widget it belongs to: object names, class words and the client's
// class names follow the habits of the client's code ("closeBtn", "titleLabel", "TavMenuEx").
QString classFromName(const QString &name, bool className)
{
    const QString lower = name.toLower();
    const auto ends
        = [&lower](const char *suffix) { return lower.endsWith(QLatin1String(suffix)); };
    const auto has = [&lower](const char *word) { return lower.contains(QLatin1String(word)); };
    if (has("combobox") || (!className && has("combo")))
        return QStringLiteral("QComboBox");
    if (has("plaintextedit"))
        return QStringLiteral("QPlainTextEdit");
    if (has("textedit") || has("textbrowser"))
        return QStringLiteral("QTextEdit");
    if (has("lineedit") || (!className && (ends("edit") || ends("input"))))
        return QStringLiteral("QLineEdit");
    if (has("toolbutton") || lower.startsWith(QLatin1String("toolbtn")))
        return QStringLiteral("QToolButton");
    if (has("checkbox"))
        return QStringLiteral("QCheckBox");
    if (has("radiobutton") || (!className && has("radio")))
        return QStringLiteral("QRadioButton");
    if (className ? ends("button") : (has("btn") || has("button")))
        return QStringLiteral("QPushButton");
    if (className ? ends("label")
                  : (has("label") || has("lbl") || ends("line") || ends("spliter")
                     || ends("splitter") || ends("separator")))
        return QStringLiteral("QLabel");
    if (has("scrollarea"))
        return QStringLiteral("QScrollArea");
    if (ends("menu") || ends("menuex"))
        return QStringLiteral("QMenu");
    if (has("graphicsview"))
        return QStringLiteral("QGraphicsView");
    if (!className && (has("listview") || has("listwidget")))
        return QStringLiteral("QListWidget");
    if (ends("slider"))
        return QStringLiteral("QSlider");
    if (has("progressbar"))
        return QStringLiteral("QProgressBar");
    if (!className && has("tabwidget"))
        return QStringLiteral("QTabWidget");
    if (!className && has("stacked"))
        return QStringLiteral("QStackedWidget");
    return QString();
}

// What a sub-control says about the widget that has it.
QString classFromSubControls(const QSet<QString> &subControls)
{
    static const QVector<QPair<const char *, const char *>> owners = {
        {"indicator", "QCheckBox"},  {"drop-down", "QComboBox"},
        {"down-arrow", "QComboBox"}, {"chunk", "QProgressBar"},
        {"groove", "QSlider"},       {"handle", "QSlider"},
        {"tab", "QTabBar"},          {"pane", "QTabWidget"},
        {"tab-bar", "QTabWidget"},   {"item", "QListView"},
        {"separator", "QMenu"},      {"right-arrow", "QMenu"},
        {"up-button", "QSpinBox"},   {"menu-indicator", "QPushButton"},
        {"add-line", "QScrollBar"},  {"sub-line", "QScrollBar"},
    };
    for (const auto &owner : owners) {
        if (subControls.contains(QLatin1String(owner.first)))
            return QLatin1String(owner.second);
    }
    return QString();
}

// Whether class @p derived (a Qt class, or the client's by its name) derives from the Qt class
// @p base; a client class derives from none of the client's.
bool derivesFrom(const QString &derived, const QString &base)
{
    if (derived == base)
        return false;
    const QString type = isQtClass(derived) ? concreteClass(derived) : classFromName(derived, true);
    return isQtClass(base) && !type.isEmpty()
        && ((!isQtClass(derived) && type == concreteClass(base))
            || inherits(type, base.toLatin1().constData()));
}

// Whether one widget can be of both classes: one is empty, or one derives from the other.
bool compatibleClasses(const QString &a, const QString &b)
{
    return a.isEmpty() || b.isEmpty() || a == b || derivesFrom(a, b) || derivesFrom(b, a);
}

bool isButton(const QString &type)
{
    return inherits(type, "QAbstractButton");
}

bool isComboBox(const QString &type)
{
    return inherits(type, "QComboBox");
}

bool isSlider(const QString &type)
{
    return inherits(type, "QAbstractSlider");
}

bool isDateEdit(const QString &type)
{
    return inherits(type, "QDateTimeEdit");
}

bool isItemView(const QString &type)
{
    return inherits(type, "QAbstractItemView");
}

bool isScrollArea(const QString &type)
{
    return inherits(type, "QAbstractScrollArea");
}

// Lays its widgets out in rows, as wide as they ask to be, wrapping before a given width or the
// widest its widget may be: a tree of any shape stays in view without a layout written for it.
// Its margins leave room for its widget's caption and for a check box's indicator, and give way
// where the sheet makes the widget too small for them.
class FlowLayout : public QLayout
{
public:
    FlowLayout(QWidget *parent, int wrapWidth, int margin)
        : QLayout(parent)
        , m_wrapWidth(wrapWidth)
        , m_margin(margin)
    {
        setContentsMargins(QMargins());
        setSpacing(8);
    }
    ~FlowLayout() override
    {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return m_items.size(); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override { return arrange(QRect(0, 0, wrapWidth(), 0), false); }
    QSize minimumSize() const override { return sizeHint(); }
    // Narrower than it asks to be, it wraps into more rows.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return arrange(QRect(0, 0, width, 0), false).height();
    }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    static QSize itemSize(QLayoutItem *item, int width)
    {
        QSize size = item->sizeHint().expandedTo(item->minimumSize());
        if (!size.isValid())
            size = QSize(120, 40);
        if (size.width() > width) {
            size.setWidth(width);
            if (item->hasHeightForWidth())
                size.setHeight(qMax(size.height(), item->heightForWidth(width)));
        }
        return size.expandedTo(QSize(1, 1));
    }

    int wrapWidth() const
    {
        const QWidget *owner = parentWidget();
        return owner ? qMin(m_wrapWidth, owner->maximumWidth()) : m_wrapWidth;
    }

    QMargins margins() const
    {
        QWidget *owner = parentWidget();
        QMargins margins(m_margin, m_margin, m_margin, m_margin);
        if (!owner)
            return margins;
        if (!captionOf(owner).isEmpty())
            margins.setTop(QFontMetrics(owner->font()).height() + 8);
        if (qobject_cast<QCheckBox *>(owner) || qobject_cast<QRadioButton *>(owner)) {
            const bool check = qobject_cast<QCheckBox *>(owner);
            const auto option = check
                ? tavStyleOption<QCheckBox, QStyleOptionButton>(static_cast<QCheckBox *>(owner))
                : tavStyleOption<QRadioButton, QStyleOptionButton>(
                    static_cast<QRadioButton *>(owner));
            const QRect contents = owner->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                owner);
            margins.setLeft(qMax(margins.left(), contents.left() + 2));
        }
        // A widget that the sheet keeps small holds its widgets without margins.
        QSize largest(0, 0);
        for (QLayoutItem *item : m_items)
            largest = largest.expandedTo(item->sizeHint());
        if (largest.width() + margins.left() + margins.right() > owner->maximumWidth()) {
            margins.setLeft(0);
            margins.setRight(0);
        }
        if (largest.height() + margins.top() + margins.bottom() > owner->maximumHeight()) {
            margins.setTop(0);
            margins.setBottom(0);
        }
        return margins;
    }

    QSize arrange(const QRect &rect, bool place) const
    {
        const QMargins margins = this->margins();
        const int left = rect.x() + margins.left();
        const int right = rect.x() + rect.width() - margins.right();
        int x = left;
        int y = rect.y() + margins.top();
        int rowHeight = 0;
        int widest = 0;
        for (QLayoutItem *item : m_items) {
            if (item->isEmpty())
                continue;
            const QSize size = itemSize(item, qMax(1, right - left));
            if (x > left && x + size.width() > right) {
                x = left;
                y += rowHeight + spacing();
                rowHeight = 0;
            }
            if (place)
                item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + spacing();
            widest = qMax(widest, x - spacing() - rect.x());
            rowHeight = qMax(rowHeight, size.height());
        }
        int height = y + rowHeight + margins.bottom() - rect.y();
        // A widget whose rules draw a picture has it in the middle: below its widgets.
        if (const int picture = parentWidget() ? parentWidget()->property(PictureRoom).toInt() : 0)
            height = qMax(height, 2 * (y + rowHeight - rect.y()) + picture + 8);
        return QSize(widest + margins.right(), height);
    }

    QVector<QLayoutItem *> m_items;
    int m_wrapWidth;
    int m_margin;
};

// What shows through where a look draws no ground: white and grey squares, so that white,
// light grey and translucent grounds all stand out.
// Dark squares stand behind light text that the sheet gives no ground.
const char *const DarkGround = "tavDarkGround";

void paintGround(QPainter *painter, const QRect &area, bool dark)
{
    constexpr int square = 16;
    painter->fillRect(area, dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(Qt::white));
    const QColor second = dark ? QColor(0x3A, 0x3A, 0x3A) : QColor(0xDC, 0xDC, 0xDC);
    for (int y = area.top() - area.top() % square; y <= area.bottom(); y += square) {
        for (int x = area.left() - area.left() % square; x <= area.right(); x += square) {
            if ((x / square + y / square) % 2)
                painter->fillRect(QRect(x, y, square, square) & area, second);
        }
    }
}

// The top of a look: the screen the client would show, on the ground above.
class LookHost : public LookWidget<QWidget>
{
public:
    LookHost()
        : LookWidget<QWidget>(&QWidget::staticMetaObject, nullptr)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            paintGround(&painter, rect(), property(DarkGround).toBool());
        }
        LookWidget<QWidget>::paintEvent(event);
    }
};

void sendHover(QWidget *widget, const QPoint &position)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        w->setAttribute(Qt::WA_UnderMouse, true);
        if (w->isWindow())
            break;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // The global position as Qt 5's events gave it: the local one.
    QHoverEvent enter(QEvent::HoverEnter, position, position, QPoint(-1, -1));
    QCoreApplication::sendEvent(widget, &enter);
    QHoverEvent move(QEvent::HoverMove, position, position, position);
    QCoreApplication::sendEvent(widget, &move);
#else
    QHoverEvent enter(QEvent::HoverEnter, position, QPoint(-1, -1));
    QCoreApplication::sendEvent(widget, &enter);
    QHoverEvent move(QEvent::HoverMove, position, position);
    QCoreApplication::sendEvent(widget, &move);
#endif
    QMouseEvent mouse(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &mouse);
}

QPoint handleCentre(QAbstractSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = false;
    const bool scrollBar = qobject_cast<QScrollBar *>(slider);
    option.subControls = QStyle::SC_All;
    const QRect handle = slider->style()->subControlRect(
        scrollBar ? QStyle::CC_ScrollBar : QStyle::CC_Slider, &option,
        scrollBar ? QStyle::SC_ScrollBarSlider : QStyle::SC_SliderHandle, slider);
    return handle.isValid() ? handle.center() : slider->rect().center();
}

// Where a state is put on: an item or tab of a view or bar, a handle, or the widget itself.
QPoint statePoint(QWidget *widget, const TavLookNode &node, QWidget **target)
{
    *target = widget;
    // Over an item that is not the current one, whose selected look would cover the hover.
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        const int rows = view->model() ? view->model()->rowCount() : 0;
        if (rows > 0) {
            *target = view->viewport();
            int row = 0;
            while (row + 1 < rows && view->currentIndex().row() == row)
                ++row;
            return view->visualRect(view->model()->index(row, 0)).center();
        }
    }
    if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        if (node.subControls.contains(QStringLiteral("tab")) && bar->count() > 1)
            return bar->tabRect(1).center();
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return handleCentre(slider);
    // Over a combo box's arrow, and over a check box's or radio button's indicator, which have
    // hover rules of their own.
    if (qobject_cast<QComboBox *>(widget))
        return QPoint(widget->width() - 8, widget->height() / 2);
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
        return QPoint(6, widget->height() / 2);
    return widget->rect().center();
}

// The colour a brush mostly paints: its own, or a gradient's first stop.
QColor colourOfBrush(const QBrush &brush)
{
    if (const QGradient *gradient = brush.gradient())
        return gradient->stops().isEmpty() ? QColor() : gradient->stops().constFirst().second;
    if (brush.style() == Qt::NoBrush)
        return QColor(0, 0, 0, 0);
    return brush.color();
}

qreal luminance(const QColor &colour)
{
    const auto channel = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// The contrast of two colours as readers of the web's guidelines know it: 1 to 21, text wants
// 4.5, large text 3.
qreal contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a) + 0.05;
    const qreal lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// The words of a camel-case name: "titleLabel" is "title", "label".
QStringList wordsOf(const QString &name)
{
    QStringList words;
    QString word;
    for (const QChar c : name) {
        if ((c.isUpper() && !word.isEmpty() && !word.at(word.size() - 1).isUpper()) || c == QLatin1Char('_')) {
            words.append(word.toLower());
            word.clear();
        }
        if (c != QLatin1Char('_'))
            word += c;
    }
    if (!word.isEmpty())
        words.append(word.toLower());
    return words;
}

// The label of a look's picture file names: letters, digits and a few marks.
QString fileNameOf(const QString &text)
{
    QString name;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            name += c;
        else if (c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('-'))
            name += c;
        else if (!name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name;
}

// The pixels of a length ("22px", "4"), or 0.
int pixelsOf(const QCss::Value &value)
{
    QString text = value.toString().trimmed().toLower();
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    bool ok = false;
    const double pixels = text.toDouble(&ok);
    return ok ? qMax(0, qRound(pixels)) : 0;
}

// What a normal-state declaration says of a widget's box: a border or ground that shows, and the
// room its corners' radii need (a 22-pixel radius wants a widget 44 pixels high).
void addBox(TavLookNode *node, const QCss::Declaration &declaration)
{
    const QString property = declaration.d->property.toLower();
    const QVector<QCss::Value> &values = declaration.d->values;
    if (property.endsWith(QLatin1String("radius"))) {
        // Top-left, top-right, bottom-right, bottom-left.
        int corners[4] = {0, 0, 0, 0};
        if (property == QLatin1String("border-radius")) {
            const int first = values.isEmpty() ? 0 : pixelsOf(values.constFirst());
            for (int i = 0; i < 4; ++i)
                corners[i] = i < values.size() ? pixelsOf(values.at(i)) : first;
        } else {
            static const QStringList names = {
                QStringLiteral("border-top-left-radius"), QStringLiteral("border-top-right-radius"),
                QStringLiteral("border-bottom-right-radius"),
                QStringLiteral("border-bottom-left-radius")};
            const int corner = names.indexOf(property);
            if (corner < 0 || values.isEmpty())
                return;
            corners[corner] = pixelsOf(values.constFirst());
        }
        node->radii = {qMax(node->radii.value(0), corners[0]), qMax(node->radii.value(1), corners[1]),
                       qMax(node->radii.value(2), corners[2]), qMax(node->radii.value(3), corners[3])};
        return;
    }
    if (property == QLatin1String("background") || property == QLatin1String("background-color")) {
        const QColor ground = colourOfBrush(declaration.brushValue());
        if (!ground.isValid() || ground.alpha() > 0)
            node->boxed = true;
        return;
    }
    if (!property.startsWith(QLatin1String("border")) || property.contains(QLatin1String("image"))
        || property.contains(QLatin1String("color")) || property.contains(QLatin1String("style")))
        return;
    for (const QCss::Value &value : values) {
        const QString text = value.toString().toLower();
        if (text == QLatin1String("none") || text == QLatin1String("transparent")
            || text == QLatin1String("hidden"))
            return;
    }
    if (std::any_of(values.cbegin(), values.cend(),
                    [](const QCss::Value &value) { return pixelsOf(value) > 0; }))
        node->boxed = true;
}

} // namespace

QString TavLookImage::fileName() const
{
    return fileNameOf(state);
}

TavLookTree::TavLookTree(const TavLook &look)
    : m_look(look)
{
    if (look.kind == TavLook::StyleName)
        m_styleName = look.title;

    struct Placed
    {
        int node;
        TavSelectorPart part;
    };
    // The tree is built from the selectors in the order of their text, not of the file: two
    // rules that style different widgets may trade places without moving any widget.
    QVector<int> order(m_look.selectors.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_look.selectors.at(a).text < m_look.selectors.at(b).text;
    });
    QVector<QVector<Placed>> placed(m_look.selectors.size());
    QVector<QPair<int, QString>> declaredProperties;
    for (const int index : qAsConst(order)) {
        const TavSelector &selector = m_look.selectors.at(index);
        QVector<Placed> parts;
        int parent = -1;
        for (const TavSelectorPart &part : selector.parts) {
            parent = nodeFor(parent, part);
            parts.append({parent, part});
        }
        placed[index] = parts;
        for (const TavNamedPicture &picture : tavPicturesOf(selector.declarations)) {
            if (!picture.path.isEmpty())
                continue;
            const QString note = QStringLiteral("%1: %2: url() names no picture; Qt draws none and "
                                                "warns \"QFSFileEngine::open: No file name "
                                                "specified\"")
                                     .arg(selector.text, picture.property);
            if (!m_notes.contains(note))
                m_notes.append(note);
        }
        // What the rules of a widget itself (not of a sub-control) say it shows.
        if (!parts.isEmpty() && parts.constLast().part.subControl.isEmpty()) {
            TavLookNode &node = m_nodes[parts.constLast().node];
            for (const QCss::Declaration &declaration : selector.declarations) {
                const QString property = declaration.d->property;
                if (property == QLatin1String("color")
                    || property.startsWith(QLatin1String("font")))
                    node.content.insert(QStringLiteral("text"));
                if (property.startsWith(QLatin1String("qproperty-")))
                    declaredProperties.append(qMakePair(parts.constLast().node, property.mid(10)));
                // The colours of the normal state, which decide the ground it is drawn on, and
                // its box.
                if (!parts.constLast().part.states.isEmpty())
                    continue;
                if (property == QLatin1String("color"))
                    node.textColour = declaration.colorValue();
                else if (property == QLatin1String("background")
                         || property == QLatin1String("background-color"))
                    node.groundColour = colourOfBrush(declaration.brushValue());
                addBox(&node, declaration);
            }
            // A ground picture in the middle, not repeated, stands where a caption would.
            bool centredGround = false;
            for (const QCss::Declaration &declaration : selector.declarations) {
                if (declaration.d->property.startsWith(QLatin1String("background"))) {
                    for (const QCss::Value &value : declaration.d->values)
                        centredGround |= value.toString().toLower() == QLatin1String("center");
                }
            }
            for (const TavNamedPicture &picture : tavPicturesOf(selector.declarations)) {
                if (picture.path.isEmpty())
                    continue;
                if (picture.property == QLatin1String("image"))
                    node.content.insert(QStringLiteral("picture"));
                else if (centredGround && picture.property.startsWith(QLatin1String("background")))
                    node.content.insert(QStringLiteral("centred-ground"));
                else
                    continue;
                if (!node.pictureSize.isValid())
                    node.pictureSize
                        = picture.size.isValid() ? picture.size : TavStandIns::defaultSize();
            }
        }
    }
    // A widget whose rules draw a picture shows no text: Qt would draw it over the picture.
    for (TavLookNode &node : m_nodes) {
        node.centredGround = node.content.contains(QStringLiteral("centred-ground"));
        node.pictureOnly = node.content.contains(QStringLiteral("picture")) || node.centredGround;
        node.content.remove(QStringLiteral("picture"));
        node.content.remove(QStringLiteral("centred-ground"));
        node.content.remove(QStringLiteral("text"));
    }
    resolveTypes();
    nestInContainers();
    chooseGround();
    for (const TavLookNode &node : qAsConst(m_nodes)) {
        if (node.content.contains(QStringLiteral("styled-items"))) {
            m_notes.append(QStringLiteral(
                "the rules of the list's items take effect only with a QStyledItemDelegate on the "
                "combo box (its own delegate draws items without the style sheet): the pictures "
                "set one, as the client must"));
            break;
        }
    }
    // Properties that the client's classes declare for "qproperty-" declarations; the widgets
    // here are made of Qt's classes, which do not.
    for (const auto &declared : qAsConst(declaredProperties)) {
        const TavLookNode &node = m_nodes.at(declared.first);
        const QMetaObject *meta = qtClasses().value(node.type).meta;
        if (meta && meta->indexOfProperty(declared.second.toLatin1()) >= 0)
            continue;
        const QString note
            = QStringLiteral("qproperty-%1 sets the property \"%1\" that the "
                             "client's %2 declares; a %3 here has none, so the "
                             "pictures leave it out")
                  .arg(declared.second,
                       node.identity.className.isEmpty() ? node.label : node.identity.className,
                       node.type);
        if (!m_notes.contains(note))
            m_notes.append(note);
    }

    // Which states each selector asks for, and so which pictures the look has. One widget has
    // the focus at a time: where rules style several in focus, each has a picture of its own.
    QSet<int> focused;
    for (const QVector<Placed> &parts : qAsConst(placed)) {
        for (const Placed &part : parts) {
            if (part.part.states.contains(QStringLiteral("focus")))
                focused.insert(part.node);
        }
    }
    m_pictures.append(Picture {{QStringLiteral("normal"), {}}, {}});
    for (int i = 0; i < placed.size(); ++i) {
        QMap<int, QSet<QString>> states;
        QString reason;
        bool drawable = true;
        for (const Placed &part : qAsConst(placed.at(i))) {
            QSet<QString> partStates;
            if (!statesOf(part.node, part.part, &partStates, &reason)) {
                drawable = false;
                break;
            }
            if (m_nodes.at(part.node).popupOwner >= 0)
                states[m_nodes.at(part.node).popupOwner].insert(QStringLiteral("open"));
            if (!partStates.isEmpty())
                states[part.node] += partStates;
        }
        const QString text = m_look.selectors.at(i).text;
        m_selectorStates.append(states);
        m_styledNodes.append(drawable && !placed.at(i).isEmpty() ? placed.at(i).constLast().node : -1);
        if (!drawable) {
            m_notes.append(QStringLiteral("%1: not drawn, %2").arg(text, reason));
            continue;
        }
        QSet<QString> all;
        QString focus;
        for (auto it = states.cbegin(); it != states.cend(); ++it) {
            all += it.value();
            if (focused.size() > 1 && it->contains(QStringLiteral("focus")))
                focus = m_nodes.at(it.key()).label;
        }
        const QString label
            = stateLabel(all) + (focus.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(focus));
        auto picture = std::find_if(m_pictures.begin(), m_pictures.end(),
                                    [&label](const Picture &p) { return p.image.state == label; });
        if (picture == m_pictures.end()) {
            m_pictures.append(Picture {{label, {}}, {}});
            picture = m_pictures.end() - 1;
        }
        if (!picture->image.selectors.contains(text))
            picture->image.selectors.append(text);
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            picture->states[it.key()] += it.value();
    }
    // Pictures in the order of their states; "normal" first.
    std::stable_sort(m_pictures.begin() + 1, m_pictures.end(),
                     [](const Picture &a, const Picture &b) {
                         const auto rank = [](const QString &label) {
                             int value = 0;
                             const QString states = label.section(QStringLiteral(" ("), 0, 0);
                             for (const QString &state : states.split(QStringLiteral(" + ")))
                                 value = value * 8 + stateOrder().indexOf(state) + 1;
                             return value;
                         };
                         const int ra = rank(a.image.state);
                         const int rb = rank(b.image.state);
                         return ra != rb ? ra < rb : a.image.state < b.image.state;
                     });
}

// A screen's sheet names its containers (a title bar, a content area that paint a ground) and the
// widgets in them without saying which holds which: each widget goes into the container its name
// shares a first word with ("titleLabel" into "titleWidget"), or else into the content area.
void TavLookTree::nestInContainers()
{
    if (m_look.kind != TavLook::Screen)
        return;
    QVector<int> containers;
    QVector<int> loose;
    for (int i = 0; i < m_nodes.size(); ++i) {
        const TavLookNode &node = m_nodes.at(i);
        if (node.parent >= 0)
            continue;
        const bool plain = node.type == QLatin1String("QWidget")
            || node.type == QLatin1String("QFrame");
        if (plain && !node.identity.objectName.isEmpty() && node.children.isEmpty()
            && node.groundColour.isValid() && node.groundColour.alpha() > 0)
            containers.append(i);
        else if (!node.identity.objectName.isEmpty())
            loose.append(i);
    }
    if (containers.isEmpty() || loose.isEmpty())
        return;
    static const QStringList contentWords = {
        QStringLiteral("content"), QStringLiteral("main"), QStringLiteral("body"),
        QStringLiteral("center"), QStringLiteral("central"),
    };
    int content = -1;
    for (int container : qAsConst(containers)) {
        const QStringList words = wordsOf(m_nodes.at(container).identity.objectName);
        if (!words.isEmpty() && contentWords.contains(words.constFirst()))
            content = container;
    }
    if (content < 0 && containers.size() == 1)
        content = containers.constFirst();
    QStringList placed;
    for (int child : qAsConst(loose)) {
        const QString first = wordsOf(m_nodes.at(child).identity.objectName).value(0);
        int into = content;
        for (int container : qAsConst(containers)) {
            if (wordsOf(m_nodes.at(container).identity.objectName).value(0) == first)
                into = container;
        }
        if (into < 0)
            continue;
        m_nodes[child].parent = into;
        m_nodes[into].children.append(child);
        placed.append(QStringLiteral("%1 in %2").arg(m_nodes.at(child).identity.objectName,
                                                     m_nodes.at(into).identity.objectName));
    }
    if (!placed.isEmpty())
        m_notes.append(QStringLiteral("the sheet does not say which widget holds which; the "
                                      "sample puts each in the container its name suggests: %1")
                           .arg(placed.join(QStringLiteral(", "))));
}

// Light text that no ground of the sheet's stands behind is drawn on dark squares; text that
// stays hard to read is noted.
void TavLookTree::chooseGround()
{
    const auto inherited = [this](int index, QColor TavLookNode::*colour, bool opaque) {
        for (int up = index; up >= 0; up = m_nodes.at(up).parent) {
            const QColor found = m_nodes.at(up).*colour;
            if (found.isValid() && (!opaque || found.alpha() >= 128))
                return qMakePair(up, found);
        }
        return qMakePair(-1, QColor());
    };
    // Where texts of both kinds stand on the gallery's ground, the more of them decide.
    int light = 0;
    int dark = 0;
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (!m_nodes.at(i).textColour.isValid())
            continue;
        const auto ground = inherited(i, &TavLookNode::groundColour, true);
        if (ground.first >= 0 || m_nodes.at(i).popupOwner >= 0)
            continue;
        if (luminance(m_nodes.at(i).textColour) > 0.45)
            ++light;
        else
            ++dark;
    }
    m_darkGround = light > dark;
    const QColor host = m_darkGround ? QColor(0x32, 0x32, 0x32) : QColor(0xEE, 0xEE, 0xEE);
    QStringList low;
    for (int i = 0; i < m_nodes.size(); ++i) {
        const TavLookNode &node = m_nodes.at(i);
        // The widgets that show text in a colour of the sheet's: their own, or a pop-up list's
        // that takes its combo box's.
        const bool popupList = node.attach == QLatin1String("view");
        // A widget that shows its name on a ground of its own, in the style's text colour where
        // no rule gives one.
        const bool ownGround = node.groundColour.isValid() && node.groundColour.alpha() >= 128
            && !node.pictureOnly && node.children.isEmpty() && node.attach.isEmpty();
        if (!node.textColour.isValid() && !popupList && !ownGround)
            continue;
        auto text = inherited(i, &TavLookNode::textColour, false);
        if (!text.second.isValid() && ownGround)
            text.second = QApplication::palette().color(isButton(node.type) ? QPalette::ButtonText
                                                                            : QPalette::WindowText);
        if (!text.second.isValid())
            continue;
        const auto ground = inherited(i, &TavLookNode::groundColour, true);
        // A pop-up's list stands on the style's own base colour unless the sheet gives one.
        const bool inPopup = node.popupOwner >= 0
            && (ground.first < 0 || m_nodes.at(ground.first).popupOwner < 0);
        const QColor behind = inPopup ? QApplication::palette().color(QPalette::Base)
            : ground.first >= 0       ? ground.second
                                      : host;
        const qreal ratio = contrast(text.second, behind);
        if (ratio < 3.0)
            low.append(QStringLiteral("%1 %2 on %3%4 (%5:1)")
                           .arg(node.label, text.second.name(), behind.name(),
                                inPopup            ? QStringLiteral(", the pop-up's own ground")
                                    : ground.first < 0 ? QStringLiteral(", the gallery's ground")
                                                       : QString())
                           .arg(ratio, 0, 'f', 1));
    }
    if (m_darkGround)
        m_notes.append(QStringLiteral("drawn on dark squares: its text is light and the sheet "
                                      "gives it no ground"));
    if (!low.isEmpty())
        m_notes.append(QStringLiteral("low text contrast (below 3:1): %1").arg(low.join(QStringLiteral("; "))));
}

int TavLookTree::nodeFor(int parent, const TavSelectorPart &part)
{
    TavSelectorPart identity;
    identity.className = part.className;
    identity.objectName = part.objectName;
    identity.words = part.words;
    std::sort(identity.words.begin(), identity.words.end());
    QString orientation;
    for (const QString &state : part.states) {
        if (state == QLatin1String("vertical") || state == QLatin1String("horizontal"))
            orientation = state;
    }
    for (const auto &test : part.equals) {
        // In a style name's look, either switch naming it marks the same widget.
        if (!m_styleName.isEmpty() && test.second == m_styleName
            && (test.first == QLatin1String("PropertyStyle_Morvela")
                || test.first == QLatin1String("PropertyStyle")))
            identity.equals.append(qMakePair(QStringLiteral("*style"), test.second));
        else
            identity.equals.append(test);
    }
    std::sort(identity.equals.begin(), identity.equals.end());
    identity.equals.erase(std::unique(identity.equals.begin(), identity.equals.end()),
                          identity.equals.end());

    const QVector<int> siblings = [&] {
        if (parent >= 0)
            return m_nodes.at(parent).children;
        QVector<int> roots;
        for (int i = 0; i < m_nodes.size(); ++i) {
            if (m_nodes.at(i).parent < 0)
                roots.append(i);
        }
        return roots;
    }();
    int index = -1;
    for (int sibling : siblings) {
        TavLookNode &node = m_nodes[sibling];
        // "#name", "QLabel#name" and "TavPlainTextLabel#name" name one widget: object names are
        // the screen's own.
        const bool sameClass = node.identity.className == identity.className
            || (!identity.objectName.isEmpty()
                && compatibleClasses(node.identity.className, identity.className));
        if (sameClass && node.identity.objectName == identity.objectName
            && node.identity.words == identity.words && node.identity.equals == identity.equals
            && (node.orientation == orientation || orientation.isEmpty()
                || node.orientation.isEmpty())) {
            // The most derived class names it.
            if (node.identity.className.isEmpty()
                || (!identity.className.isEmpty()
                    && derivesFrom(identity.className, node.identity.className)))
                node.identity.className = identity.className;
            index = sibling;
            break;
        }
    }
    if (index < 0) {
        TavLookNode node;
        node.parent = parent;
        node.identity = identity;
        index = m_nodes.size();
        m_nodes.append(node);
        if (parent >= 0)
            m_nodes[parent].children.append(index);
    }
    TavLookNode &node = m_nodes[index];
    if (node.orientation.isEmpty())
        node.orientation = orientation;
    if (!part.subControl.isEmpty())
        node.subControls.insert(part.subControl);
    // The switches a style name's widget carries, each as the selectors test it.
    for (const auto &test : part.equals) {
        if (!m_styleName.isEmpty() && test.second == m_styleName
            && (test.first == QLatin1String("PropertyStyle_Morvela")
                || test.first == QLatin1String("PropertyStyle"))
            && !node.styleSwitches.contains(test.first))
            node.styleSwitches.append(test.first);
    }
    return index;
}

void TavLookTree::resolveTypes()
{
    for (int i = 0; i < m_nodes.size(); ++i) {
        TavLookNode &node = m_nodes[i];
        const TavSelectorPart &id = node.identity;
        QString type;
        if (!id.className.isEmpty()) {
            if (isQtClass(id.className)) {
                type = concreteClass(id.className);
            } else {
                node.client = true;
                type = classFromName(id.className, true);
                if (type.isEmpty())
                    type = classFromSubControls(node.subControls);
            }
        } else {
            const QString hinted = m_look.objectClasses.value(id.objectName);
            if (!id.objectName.isEmpty() && !hinted.isEmpty()) {
                if (isQtClass(hinted))
                    type = concreteClass(hinted);
                else
                    type = classFromName(hinted, true);
            }
            if (type.isEmpty() && !id.objectName.isEmpty())
                type = classFromName(id.objectName, false);
            for (const auto &word : id.words) {
                if (type.isEmpty())
                    type = classFromName(word.second, false);
            }
            if (type.isEmpty())
                type = classFromSubControls(node.subControls);
        }
        if (type.isEmpty())
            type = QStringLiteral("QWidget");
        // A combo box's container of no class is the frame its pop-up list stands in.
        if (node.parent >= 0 && isComboBox(m_nodes.at(node.parent).type)
            && type == QLatin1String("QWidget") && id.className.isEmpty()
            && wordsOf(id.objectName).contains(QStringLiteral("container")))
            type = QStringLiteral("QFrame");
        node.type = type;

        // The parts of a complex widget that Qt makes itself.
        if (node.parent >= 0) {
            TavLookNode &parent = m_nodes[node.parent];
            QString attach;
            if (isComboBox(parent.type) && (isItemView(type) || type == QLatin1String("QFrame")))
                attach = QStringLiteral("view");
            else if ((isComboBox(parent.type) || inherits(parent.type, "QAbstractSpinBox"))
                     && type == QLatin1String("QLineEdit"))
                attach = QStringLiteral("line-edit");
            else if (isScrollArea(parent.type) && type == QLatin1String("QScrollBar"))
                attach = node.orientation == QLatin1String("horizontal")
                    ? QStringLiteral("horizontal-bar")
                    : QStringLiteral("vertical-bar");
            else if (inherits(parent.type, "QTabWidget") && type == QLatin1String("QTabBar"))
                attach = QStringLiteral("tab-bar");
            else if (inherits(parent.type, "QTabBar") && type == QLatin1String("QToolButton"))
                attach = QStringLiteral("scroll-buttons");
            else if (isDateEdit(parent.type) && type == QLatin1String("QCalendarWidget"))
                attach = QStringLiteral("calendar");
            // An item view in an item view is its header.
            else if (inherits(parent.type, "QCalendarWidget") || !parent.attach.isEmpty()
                     || (isItemView(parent.type) && isItemView(type) && id.objectName.isEmpty()))
                attach = node.identity.objectName.isEmpty() && type == QLatin1String("QWidget")
                    ? QString()
                    : QStringLiteral("internal");
            node.attach = attach;
            if (attach == QLatin1String("view") || attach == QLatin1String("calendar"))
                node.popupOwner = node.parent;
            else if (!attach.isEmpty())
                node.popupOwner = parent.popupOwner;
            if (attach == QLatin1String("line-edit"))
                parent.content.insert(QStringLiteral("editable"));
            if (attach == QLatin1String("view")
                && node.subControls.contains(QStringLiteral("item")))
                parent.content.insert(QStringLiteral("styled-items"));
            if (attach == QLatin1String("scroll-buttons"))
                parent.content.insert(QStringLiteral("scroll-buttons"));
            if (attach == QLatin1String("calendar"))
                parent.content.insert(QStringLiteral("calendar-popup"));
        }
        if (node.subControls.contains(QStringLiteral("scroller")))
            node.content.insert(QStringLiteral("scroll-buttons"));
        if (isDateEdit(type)
            && (node.subControls.contains(QStringLiteral("drop-down"))
                || node.subControls.contains(QStringLiteral("down-arrow"))))
            node.content.insert(QStringLiteral("calendar-popup"));
        if (node.subControls.contains(QStringLiteral("menu-indicator"))
            || node.subControls.contains(QStringLiteral("menu-button"))
            || node.subControls.contains(QStringLiteral("menu-arrow")))
            node.content.insert(QStringLiteral("menu"));

        // The text it shows: its object name, its words or style name, its class.
        QStringList label;
        if (!m_styleName.isEmpty()
            && std::any_of(id.equals.cbegin(), id.equals.cend(),
                           [](const auto &t) { return t.first == QLatin1String("*style"); }))
            label.append(m_styleName);
        else if (!id.objectName.isEmpty())
            label.append(id.objectName);
        if (label.isEmpty()) {
            for (const auto &word : id.words)
                label.append(word.second);
        }
        if (label.isEmpty())
            label.append(id.className.isEmpty() ? type : id.className);
        for (const auto &test : id.equals) {
            if (test.first != QLatin1String("*style"))
                label.append(test.second.isEmpty() ? test.first
                                                   : test.first + QLatin1Char('=') + test.second);
        }
        node.label = label.join(QLatin1Char(' '));
    }
}

bool TavLookTree::statesOf(int index, const TavSelectorPart &part, QSet<QString> *states,
                           QString *reason)
{
    TavLookNode &node = m_nodes[index];
    const QString &type = node.type;
    const QString &sub = part.subControl;
    const bool item = sub == QLatin1String("item") || sub == QLatin1String("tab");
    const auto refuse = [&](const QString &state) {
        *reason = QStringLiteral("Qt puts a %1%2 into the state \"%3\" only while the client's "
                                 "code draws it so")
                      .arg(type, sub.isEmpty() ? QString() : QStringLiteral("'s ") + sub, state);
        return false;
    };
    for (const QString &written : part.states) {
        const bool negated = written.startsWith(QLatin1Char('!'));
        const QString state = negated ? written.mid(1) : written;
        if (negated) {
            if (state == QLatin1String("enabled"))
                states->insert(QStringLiteral("disabled"));
            else if (state == QLatin1String("active"))
                return refuse(written);
            continue;
        }
        if (state == QLatin1String("hover")) {
            states->insert(state);
        } else if (state == QLatin1String("pressed")) {
            if (!isButton(type) && !(isSlider(type) && sub == QLatin1String("handle")))
                return refuse(state);
            states->insert(state);
        } else if (state == QLatin1String("checked") || state == QLatin1String("on")) {
            if (isButton(type)
                || (inherits(type, "QGroupBox") && state == QLatin1String("checked"))) {
                node.content.insert(QStringLiteral("checkable"));
                states->insert(QStringLiteral("checked"));
            } else if (isComboBox(type)) {
                states->insert(QStringLiteral("open"));
            } else if (isDateEdit(type) && state == QLatin1String("on")) {
                *reason = QStringLiteral("Qt never puts a date edit or its parts into the state "
                                         "\"on\", open or not (a combo box's is on while its "
                                         "list is open)");
                return false;
            } else {
                return refuse(state);
            }
        } else if (state == QLatin1String("unchecked") || state == QLatin1String("off")) {
            if (isButton(type))
                node.content.insert(QStringLiteral("checkable"));
        } else if (state == QLatin1String("disabled")) {
            if (item)
                node.content.insert(QStringLiteral("disabled-item"));
            else
                states->insert(state);
        } else if (state == QLatin1String("focus")) {
            states->insert(state);
        } else if (state == QLatin1String("active") && item && isItemView(type)) {
            // A view draws its items active only while it has the keyboard focus.
            states->insert(QStringLiteral("focus"));
        } else if (state == QLatin1String("open")) {
            if (isComboBox(type))
                states->insert(state);
        } else if (state == QLatin1String("selected")) {
            if (item || isItemView(type) || inherits(type, "QTabBar") || inherits(type, "QMenu"))
                node.content.insert(QStringLiteral("selected-item"));
            else
                return refuse(state);
        } else if (state == QLatin1String("editable") || state == QLatin1String("read-only")
                   || state == QLatin1String("default") || state == QLatin1String("flat")
                   || state == QLatin1String("alternate")
                   || state == QLatin1String("indeterminate")) {
            node.content.insert(state);
        }
        // Positions (first, last, only-one...), "enabled", "active", orientations: every
        // picture shows them.
    }
    if (sub == QLatin1String("item") && isComboBox(type))
        states->insert(QStringLiteral("open"));
    return true;
}

int TavLookTree::styledNode(int selector) const
{
    return m_styledNodes.value(selector, -1);
}

bool TavLookTree::matchesIn(int selector, int image) const
{
    if (styledNode(selector) < 0 || image < 0 || image >= m_pictures.size())
        return false;
    const QMap<int, QSet<QString>> &shown = m_pictures.at(image).states;
    const QMap<int, QSet<QString>> &tested = m_selectorStates.at(selector);
    for (auto it = tested.cbegin(); it != tested.cend(); ++it) {
        QSet<QString> states = shown.value(it.key());
        // A pressed widget is under the mouse, and so is a date edit opened by a click.
        if (states.contains(QStringLiteral("pressed")) || states.contains(QStringLiteral("open")))
            states.insert(QStringLiteral("hover"));
        if (!states.contains(it.value()))
            return false;
    }
    return true;
}

QVector<TavLookImage> TavLookTree::images() const
{
    QVector<TavLookImage> result;
    for (const Picture &picture : m_pictures)
        result.append(picture.image);
    return result;
}

namespace {

QStringList sampleItems(const QString &first)
{
    return {first, QStringLiteral("Second item"), QStringLiteral("Third item")};
}

// The content a widget of each kind shows, so that its rules have something to style.
void fill(QWidget *widget, const TavLookNode &node, bool hasChildren)
{
    const QString &label = node.label;
    const bool text = !node.pictureOnly && !hasChildren;
    if (node.pictureOnly)
        widget->setMinimumSize(node.pictureSize + QSize(8, 8));

    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (text)
            button->setText(label);
        if (node.content.contains(QStringLiteral("checkable")))
            button->setCheckable(true);
        if (auto *push = qobject_cast<QPushButton *>(widget)) {
            push->setDefault(node.content.contains(QStringLiteral("default")));
            push->setFlat(node.content.contains(QStringLiteral("flat")));
            if (node.content.contains(QStringLiteral("menu")))
                push->setMenu(new QMenu(push));
        }
        if (auto *tool = qobject_cast<QToolButton *>(widget)) {
            if (node.content.contains(QStringLiteral("menu"))) {
                tool->setMenu(new QMenu(tool));
                tool->setPopupMode(node.subControls.contains(QStringLiteral("menu-button"))
                                       ? QToolButton::MenuButtonPopup
                                       : QToolButton::InstantPopup);
            }
        }
        if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            if (node.content.contains(QStringLiteral("indeterminate"))) {
                check->setTristate(true);
                check->setCheckState(Qt::PartiallyChecked);
            }
        }
    } else if (auto *labelWidget = qobject_cast<QLabel *>(widget)) {
        if (text)
            labelWidget->setText(label);
        else if (!node.pictureOnly && !hasChildren)
            widget->setMinimumSize(60, 20);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(label);
        edit->setCursorPosition(0);
        edit->setReadOnly(node.content.contains(QStringLiteral("read-only")));
        edit->setMinimumWidth(160);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->addItems(sampleItems(label));
        combo->setEditable(node.content.contains(QStringLiteral("editable")));
        // A combo box's own delegate draws its list's items without the style sheet; the client
        // sets a styled one where its rules style them.
        if (node.content.contains(QStringLiteral("styled-items")))
            combo->setItemDelegate(new QStyledItemDelegate(combo));
        combo->setMinimumWidth(160);
        if (node.content.contains(QStringLiteral("disabled-item"))) {
            if (auto *model = qobject_cast<QStandardItemModel *>(combo->model()))
                model->item(2)->setEnabled(false);
        }
        combo->view();
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(widget)) {
        date->setDateTime(QDateTime(QDate(2021, 3, 14), QTime(9, 30)));
        date->setCalendarPopup(node.content.contains(QStringLiteral("calendar-popup")));
        if (date->calendarPopup()) {
            date->calendarWidget()->setDateRange(QDate(2021, 3, 1), QDate(2021, 3, 31));
            date->calendarWidget()->setSelectedDate(QDate(2021, 3, 14));
        }
        date->setMinimumWidth(160);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(42);
        spin->setMinimumWidth(100);
    } else if (auto *calendar = qobject_cast<QCalendarWidget *>(widget)) {
        calendar->setDateRange(QDate(2021, 3, 1), QDate(2021, 3, 31));
        calendar->setSelectedDate(QDate(2021, 3, 14));
    } else if (auto *progress = qobject_cast<QProgressBar *>(widget)) {
        progress->setRange(0, 100);
        progress->setValue(60);
        progress->setOrientation(node.orientation == QLatin1String("vertical") ? Qt::Vertical
                                                                               : Qt::Horizontal);
        progress->setMinimumWidth(160);
    } else if (auto *bar = qobject_cast<QScrollBar *>(widget)) {
        bar->setOrientation(node.orientation == QLatin1String("horizontal") ? Qt::Horizontal
                                                                            : Qt::Vertical);
        bar->setRange(0, 100);
        bar->setPageStep(20);
        bar->setValue(30);
        if (bar->orientation() == Qt::Vertical)
            bar->setFixedHeight(120);
        else
            bar->setFixedWidth(160);
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        slider->setOrientation(node.orientation == QLatin1String("vertical") ? Qt::Vertical
                                                                             : Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(40);
        if (slider->orientation() == Qt::Vertical)
            slider->setFixedHeight(120);
        else
            slider->setFixedWidth(160);
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        list->addItems(sampleItems(label));
        list->setFixedSize(180, 100);
    } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        tree->setHeaderLabels({label});
        auto *open = new QTreeWidgetItem(tree, {sampleItems(label).at(0)});
        new QTreeWidgetItem(open, {QStringLiteral("Child item")});
        new QTreeWidgetItem(tree, {QStringLiteral("Second item")});
        open->setExpanded(true);
        tree->setFixedSize(180, 100);
    } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        table->setRowCount(2);
        table->setColumnCount(2);
        table->setItem(0, 0, new QTableWidgetItem(label));
        table->setFixedSize(200, 100);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        if (!view->model()) {
            auto *model = new QStandardItemModel(view);
            for (const QString &itemText : sampleItems(label))
                model->appendRow(new QStandardItem(itemText));
            if (qobject_cast<QTreeView *>(view))
                model->item(0)->appendRow(new QStandardItem(QStringLiteral("Child item")));
            view->setModel(model);
        }
        if (auto *treeView = qobject_cast<QTreeView *>(view))
            treeView->expandAll();
        view->setFixedSize(180, 100);
    } else if (auto *textEdit = qobject_cast<QTextEdit *>(widget)) {
        textEdit->setPlainText(label + QStringLiteral("\nSecond line"));
        textEdit->setFixedSize(200, 72);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        plain->setPlainText(label + QStringLiteral("\nSecond line"));
        plain->setFixedSize(200, 72);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setTitle(label);
        group->setCheckable(node.subControls.contains(QStringLiteral("indicator")));
        if (!hasChildren)
            group->setMinimumSize(140, 60);
    } else if (auto *graphics = qobject_cast<QGraphicsView *>(widget)) {
        auto *scene = new QGraphicsScene(0, 0, 120, 48, graphics);
        scene->addRect(8, 8, 104, 32, QPen(Qt::darkGray), QBrush(Qt::lightGray));
        graphics->setScene(scene);
        graphics->setFixedSize(160, 80);
    }
    if (qobject_cast<QAbstractItemView *>(widget)
        && node.content.contains(QStringLiteral("alternate")))
        static_cast<QAbstractItemView *>(widget)->setAlternatingRowColors(true);
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        if (node.content.contains(QStringLiteral("selected-item")) && view->model()
            && view->model()->rowCount() > 1) {
            view->setCurrentIndex(view->model()->index(1, 0));
        }
        if (node.content.contains(QStringLiteral("disabled-item"))) {
            if (auto *model = qobject_cast<QStandardItemModel *>(view->model()))
                model->item(model->rowCount() - 1)->setEnabled(false);
            if (auto *list = qobject_cast<QListWidget *>(view))
                list->item(list->count() - 1)->setFlags(Qt::NoItemFlags);
        }
    }
}

} // namespace

QWidget *TavLookTree::build(int index, QWidget *parent,
                            QMap<int, QVector<QWidget *>> *widgets) const
{
    const TavLookNode &node = m_nodes.at(index);
    const TavSelectorPart &id = node.identity;
    QVector<QWidget *> made;

    // A part that Qt makes: find it in its parent.
    if (!node.attach.isEmpty() && parent) {
        QWidget *owner = widgets->value(node.parent).value(0);
        if (node.attach == QLatin1String("view")) {
            auto *combo = qobject_cast<QComboBox *>(owner);
            if (combo)
                made.append(node.type == QLatin1String("QFrame")
                                ? combo->view()->parentWidget()
                                : static_cast<QWidget *>(combo->view()));
        } else if (node.attach == QLatin1String("line-edit")) {
            if (QLineEdit *edit = owner->findChild<QLineEdit *>())
                made.append(edit);
        } else if (node.attach.endsWith(QLatin1String("-bar"))) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(owner)) {
                const bool horizontal = node.attach == QLatin1String("horizontal-bar");
                if (horizontal)
                    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                else
                    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                made.append(horizontal ? area->horizontalScrollBar() : area->verticalScrollBar());
            }
        } else if (node.attach == QLatin1String("tab-bar")) {
            if (QTabBar *bar = owner->findChild<QTabBar *>())
                made.append(bar);
        } else if (node.attach == QLatin1String("scroll-buttons")) {
            for (QToolButton *button : owner->findChildren<QToolButton *>())
                made.append(button);
        } else if (node.attach == QLatin1String("calendar")) {
            if (auto *date = qobject_cast<QDateTimeEdit *>(owner)) {
                date->setCalendarPopup(true);
                made.append(date->calendarWidget());
            }
        } else {
            // Of the class the selector names, abstract ones too.
            const QByteArray className
                = (isQtClass(id.className) ? id.className : node.type).toLatin1();
            for (QWidget *child : owner->findChildren<QWidget *>()) {
                if ((!id.objectName.isEmpty() && child->objectName() != id.objectName)
                    || !child->inherits(className))
                    continue;
                made.append(child);
                if (!id.objectName.isEmpty())
                    break;
            }
        }
        if (!made.isEmpty()) {
            for (QWidget *widget : qAsConst(made)) {
                // The client names the parts it reaches, such as a pop-up's frame; Qt's own
                // names stay for the parts found by them.
                if (!id.objectName.isEmpty() && node.attach != QLatin1String("internal"))
                    widget->setObjectName(id.objectName);
                for (const auto &test : id.equals) {
                    if (test.first != QLatin1String("*style"))
                        widget->setProperty(test.first.toLatin1(), test.second);
                }
            }
            widgets->insert(index, made);
            for (int child : node.children)
                build(child, made.constFirst(), widgets);
            return nullptr;
        }
        // Nothing of the kind inside: make one as the client would.
        parent = widgets->value(node.parent).value(0);
    }

    const QtClass qt = qtClasses().value(node.type, qtClasses().value(QStringLiteral("QWidget")));
    const QMetaObject *meta
        = node.client ? clientMetaObject(id.className.toLatin1(), qt.meta) : qt.meta;
    QWidget *widget = qt.create(meta, parent);
    widget->setObjectName(id.objectName);
    if (qt.meta == &QWidget::staticMetaObject && node.client)
        widget->setAttribute(Qt::WA_StyledBackground);
    if (widget->isWindow() || qobject_cast<QMenu *>(widget))
        widget->setWindowFlags(Qt::Widget);

    // Its switches, as the selectors test them: a value, or words joined by blanks.
    for (const QString &name : node.styleSwitches)
        widget->setProperty(name.toLatin1(), m_styleName);
    QMap<QString, QStringList> words;
    for (const auto &test : id.words)
        words[test.first].append(test.second);
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        widget->setProperty(it.key().toLatin1(), it.value().join(QLatin1Char(' ')));
    for (const auto &test : id.equals) {
        if (test.first == QLatin1String("*style"))
            continue;
        widget->setProperty(test.first.toLatin1(),
                            test.second.isEmpty() ? QStringLiteral("true") : test.second);
    }
    made.append(widget);
    widgets->insert(index, made);

    // Where its children go, and their layout.
    // A plain widget of the client's, inside those that hold a page of their own.
    const auto page = [](const char *name) {
        QWidget *page = new LookWidget<QWidget>(&QWidget::staticMetaObject, nullptr);
        page->setObjectName(QLatin1String(name));
        return page;
    };
    QWidget *content = widget;
    if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        content = page("scrollAreaWidgetContents");
        area->setWidget(content);
        area->setWidgetResizable(true);
    } else if (auto *window = qobject_cast<QMainWindow *>(widget)) {
        content = page("centralWidget");
        window->setCentralWidget(content);
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        content = page("firstPage");
        tabs->addTab(content, node.label);
        tabs->addTab(page("secondPage"), QStringLiteral("Second"));
    } else if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        content = page("page");
        stack->addWidget(content);
    } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        // Three tabs, the last disabled where a rule styles one; a bar that scrolls has more,
        // blank ones, under its scroll buttons (tavFitTexts() gives it its width).
        const bool scroll = node.content.contains(QStringLiteral("scroll-buttons"));
        for (int i = 0; i < (scroll ? 8 : 3); ++i)
            bar->addTab(i == 0 ? node.label : i < 3 ? QStringLiteral("Tab %1").arg(i + 1) : QString());
        if (node.content.contains(QStringLiteral("disabled-item")))
            bar->setTabEnabled(2, false);
        bar->setUsesScrollButtons(scroll);
        if (scroll)
            bar->setFixedWidth(240);
    } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
        menu->addAction(node.label);
        menu->addAction(QStringLiteral("Second item"))
            ->setEnabled(!node.content.contains(QStringLiteral("disabled-item")));
        menu->addSeparator();
        auto *more = new QMenu(QStringLiteral("More"), menu);
        more->addAction(QStringLiteral("Sub-item"));
        menu->addMenu(more);
    }

    int depth = 0;
    for (int up = node.parent; up >= 0; up = m_nodes.at(up).parent)
        ++depth;
    const bool hasChildren
        = std::any_of(node.children.cbegin(), node.children.cend(),
                      [this](int child) { return m_nodes.at(child).attach.isEmpty(); });
    fill(widget, node, hasChildren);
    if (node.pictureOnly && hasChildren)
        widget->setProperty(PictureRoom, node.pictureSize.height());
    if (node.radii.size() == 4) {
        // Room for the corners that its radii round.
        const QVector<int> &r = node.radii;
        widget->setMinimumSize(widget->minimumSize().expandedTo(
            QSize(qMax(r[0], r[3]) + qMax(r[1], r[2]), qMax(r[0], r[1]) + qMax(r[2], r[3]))));
    }
    if (hasChildren) {
        const bool captioned = content == widget && !qobject_cast<QAbstractButton *>(widget)
            && !qobject_cast<QLabel *>(widget);
        if (qobject_cast<QLineEdit *>(content) || qobject_cast<QComboBox *>(content)
            || qobject_cast<QAbstractSpinBox *>(content)) {
            auto *row = new QHBoxLayout(content);
            row->setContentsMargins(2, 2, 2, 2);
            row->addStretch();
        } else {
            new FlowLayout(content, qMax(240, 620 - 48 * depth), 10);
        }
        if (captioned)
            setCaption(widget, node.label, false);
    } else if (content != widget) {
        // An empty page: its name, and in a scroll area more than the area shows.
        setCaption(content, node.label, true);
        content->setMinimumSize(120, 40);
        if (auto *area = qobject_cast<QScrollArea *>(widget)) {
            content->setMinimumSize(content->minimumSize().expandedTo(QSize(280, 150)));
            area->setFixedSize(200, 100);
        }
    } else if (content == widget) {
        const bool plain = qt.meta == &QWidget::staticMetaObject
            || qt.meta == &QFrame::staticMetaObject || qt.meta == &QDialog::staticMetaObject;
        if (plain) {
            // Over the picture its rules draw in its middle, if any, not on it.
            setCaption(widget, node.label, !node.pictureOnly);
            widget->setMinimumSize(120, 40);
            if (node.pictureOnly)
                widget->setProperty(PictureRoom, node.pictureSize.height());
        }
    }
    for (int child : node.children) {
        QWidget *made = build(child, content, widgets);
        if (made && content->layout())
            content->layout()->addWidget(made);
    }
    return widget;
}

bool tavIsQtClass(const QString &name)
{
    return isQtClass(name);
}

TavLookCaption *tavLookCaption(QWidget *widget)
{
    return dynamic_cast<TavLookCaption *>(widget);
}

QWidget *tavNewLookHost()
{
    auto *host = new LookHost;
    new FlowLayout(host, 640, 12);
    return host;
}

void tavShowLookHost(QWidget *host)
{
    // No widget takes the focus unless a picture asks for it.
    for (QWidget *widget : host->findChildren<QWidget *>())
        widget->setFocusPolicy(Qt::NoFocus);
    host->ensurePolished();
    host->adjustSize();
    host->move(0, 0);
    host->show();
    QApplication::setActiveWindow(host);
    QCoreApplication::processEvents();
}

QImage tavDrawLookHost(QWidget *host, const QVector<QWidget *> &popups)
{
    QCoreApplication::processEvents();
    host->adjustSize();
    QCoreApplication::processEvents();
    QRect canvas = host->geometry();
    for (QWidget *popup : popups)
        canvas |= popup->geometry();
    QImage result(canvas.size(), QImage::Format_RGB32);
    result.setDevicePixelRatio(1);
    QPainter painter(&result);
    paintGround(&painter, result.rect(), host->property(DarkGround).toBool());
    host->render(&painter, host->geometry().topLeft() - canvas.topLeft());
    for (QWidget *popup : popups)
        popup->render(&painter, popup->geometry().topLeft() - canvas.topLeft());
    return result;
}

namespace {

// Under a picture, what the keys on its small stand-ins stand for: "3 max1_normal.svg".
struct LegendEntry
{
    QString name;
    /// The colour of a box too small for its key, or invalid.
    QColor tint;
};

QImage withLegend(const QImage &picture, const QMap<int, LegendEntry> &keys)
{
    if (keys.isEmpty())
        return picture;
    QFont font = QApplication::font();
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    QFont keyFont = font;
    keyFont.setPixelSize(9);
    keyFont.setBold(true);
    const QFontMetrics keyMetrics(keyFont);
    constexpr int margin = 6;
    constexpr int line = 16;
    struct Entry
    {
        QRect key;
        QPoint text;
        QString number;
        QString name;
        QColor tint;
    };
    QVector<Entry> entries;
    const int width = qMax(picture.width(), 160);
    int x = margin;
    int y = margin;
    int right = 0;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString number = QString::number(it.key());
        const int keyWidth = keyMetrics.horizontalAdvance(number) + 6;
        const int entryWidth = keyWidth + 4 + metrics.horizontalAdvance(it->name);
        if (x > margin && x + entryWidth > width - margin) {
            x = margin;
            y += line;
        }
        entries.append({QRect(x, y + 2, keyWidth, 12), QPoint(x + keyWidth + 4, y + metrics.ascent()),
                        number, it->name, it->tint});
        x += entryWidth + 14;
        right = qMax(right, x - 14 + margin);
    }
    const int band = y + line + margin - 2;
    QImage result(qMax(picture.width(), right), picture.height() + band, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    painter.translate(0, picture.height());
    painter.setPen(QColor(0xCC, 0xCC, 0xCC));
    painter.drawLine(0, 0, result.width() - 1, 0);
    for (const Entry &entry : qAsConst(entries)) {
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.setBrush(entry.tint.isValid() ? QBrush(entry.tint) : QBrush(Qt::white));
        painter.drawRect(entry.key.adjusted(0, 0, -1, -1));
        painter.setFont(keyFont);
        painter.setPen(Qt::black);
        painter.drawText(entry.key, Qt::AlignCenter, entry.number);
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.drawText(entry.text, entry.name);
    }
    return result;
}

} // namespace

QImage TavLookTree::render(int image, const QString &screenSheet, QStringList *faults) const
{
    const Picture &picture = m_pictures.at(image);
    QScopedPointer<QWidget> host(tavNewLookHost());
    host->setProperty(DarkGround, m_darkGround);
    host->setStyleSheet(screenSheet);
    QMap<int, QVector<QWidget *>> widgets;
    // A title bar above what else a screen holds, a bottom bar below it.
    QVector<int> roots;
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).parent < 0)
            roots.append(i);
    }
    const auto rank = [this](int node) {
        static const QStringList top = {QStringLiteral("title"), QStringLiteral("top"),
                                        QStringLiteral("header"), QStringLiteral("head")};
        static const QStringList bottom = {QStringLiteral("bottom"), QStringLiteral("footer"),
                                           QStringLiteral("foot")};
        const QString first = wordsOf(m_nodes.at(node).identity.objectName).value(0);
        return top.contains(first) ? 0 : bottom.contains(first) ? 2 : 1;
    };
    std::stable_sort(roots.begin(), roots.end(),
                     [&rank](int a, int b) { return rank(a) < rank(b); });
    for (int i : qAsConst(roots)) {
        if (QWidget *widget = build(i, host.data(), &widgets))
            host->layout()->addWidget(widget);
    }
    if (m_nodes.isEmpty()) {
        setCaption(host.data(), QStringLiteral("(no rules)"), true);
        host->setMinimumSize(160, 48);
    }
    tavShowLookHost(host.data());

    for (auto it = picture.states.cbegin(); it != picture.states.cend(); ++it) {
        for (QWidget *widget : widgets.value(it.key())) {
            if (it->contains(QStringLiteral("checked"))) {
                if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                    button->setCheckable(true);
                    button->setChecked(true);
                } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
                    group->setCheckable(true);
                    group->setChecked(true);
                }
            }
            if (it->contains(QStringLiteral("disabled")))
                widget->setEnabled(false);
        }
    }
    QCoreApplication::processEvents();
    TavLookSample sample;
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        const TavLookNode &node = m_nodes.at(it.key());
        for (QWidget *widget : it.value()) {
            if (!node.attach.isEmpty())
                continue;
            sample.names.insert(widget, node.label);
            if (node.pictureOnly)
                sample.pictures.insert(widget, node.pictureSize);
            if (node.boxed)
                sample.boxed.insert(widget, node.radii.isEmpty() ? 0 : *std::max_element(node.radii.cbegin(), node.radii.cend()));
        }
    }
    for (auto it = picture.states.cbegin(); it != picture.states.cend(); ++it) {
        const TavLookNode &node = m_nodes.at(it.key());
        for (QWidget *widget : widgets.value(it.key())) {
            if (it->contains(QStringLiteral("focus"))) {
                widget->setFocusPolicy(Qt::StrongFocus);
                QApplication::setActiveWindow(widget->window());
                widget->setFocus(Qt::OtherFocusReason);
            }
            if (it->contains(QStringLiteral("hover")) || it->contains(QStringLiteral("pressed"))) {
                QWidget *target = nullptr;
                const QPoint point = statePoint(widget, node, &target);
                sendHover(target, point);
            }
            if (it->contains(QStringLiteral("pressed"))) {
                if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                    button->setDown(true);
                } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
                    const QPoint point = handleCentre(slider);
                    QMouseEvent press(QEvent::MouseButtonPress, point, slider->mapToGlobal(point),
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(slider, &press);
                }
            }
        }
    }
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        const TavLookNode &node = m_nodes.at(it.key());
        for (QWidget *widget : it.value()) {
            if (auto *menu = qobject_cast<QMenu *>(widget)) {
                // The sub-menu's item, where the rules style the arrow of a selected item.
                if (node.content.contains(QStringLiteral("selected-item")))
                    menu->setActiveAction(node.subControls.contains(QStringLiteral("right-arrow"))
                                              ? menu->actions().constLast()
                                              : menu->actions().constFirst());
            }
        }
    }
    QCoreApplication::processEvents();
    // In the states of the picture, each text in full where the sheet lets it be; then the
    // pop-ups open where the widgets stand.
    tavFitTexts(host.data(), sample);
    QVector<QWidget *> popups;
    for (auto it = picture.states.cbegin(); it != picture.states.cend(); ++it) {
        if (!it->contains(QStringLiteral("open")))
            continue;
        for (QWidget *widget : widgets.value(it.key())) {
            if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                combo->showPopup();
                popups.append(combo->view()->window());
            } else if (auto *date = qobject_cast<QDateTimeEdit *>(widget)) {
                // The calendar opens from a click on the arrow.
                const QPoint arrow(date->width() - 8, date->height() / 2);
                sendHover(date, arrow);
                QMouseEvent press(QEvent::MouseButtonPress, arrow, date->mapToGlobal(arrow),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(date, &press);
                if (date->calendarWidget() && date->calendarWidget()->window()->isVisible())
                    popups.append(date->calendarWidget()->window());
            }
        }
    }
    tavPlacePopups(host.data(), popups, sample);
    // The keys of the small stand-ins that the look's rules name.
    QMap<int, LegendEntry> keys;
    for (const TavSelector &selector : m_look.selectors) {
        for (const TavNamedPicture &named : tavPicturesOf(selector.declarations)) {
            if (const int key = TavStandIns::keyOf(named.path))
                keys.insert(key, {named.path.mid(named.path.lastIndexOf(QLatin1Char('/')) + 1),
                                  TavStandIns::tintOf(named.path)});
        }
    }
    const QImage result = withLegend(tavDrawLookHost(host.data(), popups), keys);
    if (faults)
        *faults = tavLayoutFaults(host.data(), popups, sample);
    for (QWidget *popup : qAsConst(popups))
        popup->hide();
    return result;
}
