#include "access/mapaccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QPointer>
#include <QTextEdit>
#include <QVariant>

#include "access/helpaccessible.h"
#include "widgets/mapgrid.h"
#include "widgets/progbar.h"

namespace {

const char* const kAnnouncementProperty = "ombrixAnnouncement";

class MapAccessible;

// A child of the map with no object of its own and no children: a cell. The map creates it, registers it for a stable identity
// and deletes it with itself.
class MapChildAccessible : public QAccessibleInterface {
public:
    explicit MapChildAccessible(MapGrid* grid) : m_grid(grid) {}

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<MapGrid> m_grid;
};

// One cell of the map.
class MapCellAccessible final : public MapChildAccessible, public QAccessibleTableCellInterface {
public:
    MapCellAccessible(MapGrid* grid, int row, int col) : MapChildAccessible(grid), m_row(row), m_col(col) {}

    bool isValid() const override { return m_grid && m_row < m_grid->Rows() && m_col < m_grid->Cols(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !m_grid) return {};
        return QCoreApplication::translate("MapAccessible", "%1, row %2, column %3")
            .arg(CellWord(m_grid->Picture(m_col, m_row)))
            .arg(m_row + 1)
            .arg(m_col + 1);
    }
    QRect rect() const override
    {
        if (!m_grid) return {};
        const QRect r = m_grid->CellRect(m_col, m_row);
        return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_grid || !m_grid->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_row;
    int m_col;
};

// The map: a table of rows and columns without headers, nothing selectable.
class MapAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MapAccessible(MapGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~MapAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_cells)) QAccessible::deleteAccessibleInterface(id);
    }

    MapGrid* Grid() const { return static_cast<MapGrid*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QCoreApplication::translate("MapAccessible", "Map");
        default: return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return Grid()->Rows() * Grid()->Cols(); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = Grid()->Cols();
        if (index < 0 || index >= childCount() || cols == 0) return nullptr;
        return cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* iface) const override
    {
        if (!iface || iface->role() != QAccessible::Cell) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(iface)->tableCellInterface();
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * Grid()->Cols() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = Grid()->mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < Grid()->Rows(); ++r)
            for (int c = 0; c < Grid()->Cols(); ++c)
                if (Grid()->CellRect(c, r).contains(p)) return cellAt(r, c);
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= Grid()->Rows() || column >= Grid()->Cols()) return nullptr;
        const int key = row * 1000 + column;
        auto it = m_cells.constFind(key);
        if (it != m_cells.constEnd()) return QAccessible::accessibleInterface(*it);
        auto* cell = new MapCellAccessible(Grid(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return QCoreApplication::translate("MapAccessible", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        return QCoreApplication::translate("MapAccessible", "row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid()->Cols(); }
    int rowCount() const override { return Grid()->Rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

// An object of a widget's that is no widget: no text, no place on the
// screen, at most one child, its parent the widget's interface or another
// such object. The status bar an announcement stands in is one, and so are
// the two fillers of the quiet place (QuietReturn).
class HolderAccessible final : public QAccessibleInterface {
public:
    HolderAccessible(QWidget* owner, QAccessible::Role role, QAccessibleInterface* parent = nullptr)
        : m_owner(owner), m_role(role), m_parent(parent)
    {
    }
    void SetChild(QAccessibleInterface* child) { m_child = child; }

    bool isValid() const override { return m_owner; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        if (!m_owner) return nullptr;
        return m_parent ? m_parent : QAccessible::queryAccessibleInterface(m_owner);
    }
    QAccessibleInterface* child(int index) const override { return index == 0 ? m_child : nullptr; }
    int childCount() const override { return m_child ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* iface) const override { return iface && iface == m_child ? 0 : -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = m_role == QAccessible::StatusBar;
        return s;
    }

private:
    QPointer<QWidget> m_owner;
    QAccessible::Role m_role;
    QAccessibleInterface* m_parent;
    QAccessibleInterface* m_child = nullptr;
};

// What a window has just said: a notification in the widget's status bar. Its
// showing is the event a screen reader speaks without the focus moving; its
// name is the text.
class AnnouncementAccessible final : public QAccessibleInterface {
public:
    AnnouncementAccessible(QWidget* owner, QAccessibleInterface* bar) : m_owner(owner), m_bar(bar) {}
    void SetText(const QString& text) { m_text = text; }

    bool isValid() const override { return m_owner; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_owner ? m_bar : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> m_owner;
    QAccessibleInterface* m_bar;
    QString m_text;
};

// The object path Qt's AT-SPI bridge gives an interface.
QString AtSpiPath(QAccessibleInterface* iface)
{
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
}

// object:active-descendant-changed, sent on the bridge's own connection to
// the accessibility bus (Qt keeps it under the name "a11y"), so that the
// screen reader finds both objects in the game's tree. Without a screen
// reader's bus it does nothing.
void SendActiveDescendantOnBus(QAccessibleInterface* owner, QAccessibleInterface* descendant)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return;
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(AtSpiPath(descendant));
    reference.endStructure();
    QDBusMessage signal = QDBusMessage::createSignal(AtSpiPath(owner), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("ActiveDescendantChanged"));
    signal << QString() << 0 << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(reference)))
           << QVariantMap();
    bus.send(signal);
}

ActiveDescendantSink gActiveDescendantSink = nullptr;

QString BandOfBar(const ProgBar* bar)
{
    const QColor c = bar->BarColor();
    if (c == QColor(0, 0, 0)) return QCoreApplication::translate("MapAccessible", "timed out");
    if (c == QColor(255, 0, 0)) return QCoreApplication::translate("MapAccessible", "red");
    if (c == QColor(255, 255, 0)) return QCoreApplication::translate("MapAccessible", "yellow");
    return QCoreApplication::translate("MapAccessible", "blue");
}

// The lag bar: "Net lag", its value the lag in turns, said with its band.
class NetLagAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NetLagAccessible(ProgBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
    ProgBar* Bar() const { return static_cast<ProgBar*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QCoreApplication::translate("MapAccessible", "Net lag");
        case QAccessible::Value:
            return QCoreApplication::translate("MapAccessible", "%1, %2").arg(Bar()->Value()).arg(BandOfBar(Bar()));
        case QAccessible::Description:
            return QCoreApplication::translate("MapAccessible", "%1 band").arg(BandOfBar(Bar()));
        default: return QAccessibleWidget::text(t);
        }
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return Bar()->Value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Bar()->Max(); }
    QVariant minimumValue() const override { return Bar()->Min(); }
    QVariant minimumStepSize() const override { return 1; }
};

// The message box: a dialog of the controls it shows, its title as name.
class MsgBoxAccessible final : public QAccessibleWidget {
public:
    explicit MsgBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}

    QList<QWidget*> Shown() const
    {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden()) shown << w;
        }
        return shown;
    }
    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = Shown();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface* iface) const override
    {
        if (!iface || !iface->object()) return -1;
        return int(Shown().indexOf(qobject_cast<QWidget*>(iface->object())));
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("MapGrid")) return new MapAccessible(static_cast<MapGrid*>(object));
    if (className == QLatin1String("ProgBar")) return new NetLagAccessible(static_cast<ProgBar*>(object));
    if (className == QLatin1String("frmMsgBox")) return new MsgBoxAccessible(static_cast<QWidget*>(object));
    // A row of the lists window: a list item read by its name.
    if (className == QLatin1String("QFrame") && object->objectName().startsWith(QLatin1String("pctSlot_")) &&
        object->objectName() != QLatin1String("pctSlot_0"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ListItem);
    if (className == QLatin1String("QTextBrowser") && object->objectName() == QLatin1String("txtHelp"))
        return MakeHelpTextAccessible(static_cast<QTextEdit*>(object));
    return nullptr;
}

bool gbSwitchedOn = false;

// Follows QAccessible::setActive from the program's start, before any
// window exists.
class ActivationWatch final : public QAccessible::ActivationObserver {
public:
    ActivationWatch() { QAccessible::installActivationObserver(this); }
    ~ActivationWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override { gbSwitchedOn = active; }
};
ActivationWatch gWatch;

} // namespace

void InstallAccessibleInterfaces()
{
    static bool bInstalled = false;
    if (bInstalled) return;
    bInstalled = true;
    QAccessible::installFactory(&Factory);
}

bool AccessibilityOn()
{
    return gbSwitchedOn || QAccessible::isActive();
}

void SendAccessibleEvent(QAccessibleEvent* event)
{
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(event);
        return;
    }
    if (!gbSwitchedOn) return;
    // Qt hands events to the update handler only while its platform
    // bridge is active; the handler is read back where it was installed.
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    if (handler) handler(event);
}


QString CellWord(CellPic pic)
{
    switch (pic) {
    case CellPic::None: return QCoreApplication::translate("MapAccessible", "empty");
    case CellPic::Virus: return QCoreApplication::translate("MapAccessible", "virus");
    case CellPic::Infected: return QCoreApplication::translate("MapAccessible", "infected cell");
    case CellPic::Death: return QCoreApplication::translate("MapAccessible", "dead Tansy");
    default: return QCoreApplication::translate("MapAccessible", "Tansy");
    }
}

void NotifyCellChanged(MapGrid* grid, int row, int col)
{
    if (!grid || !AccessibilityOn()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* t = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = t ? t->cellAt(row, col) : nullptr;
    if (!cell) return;
    QAccessibleEvent ev(cell, QAccessible::NameChanged);
    SendAccessibleEvent(&ev);
}

// The announcements of one widget: its bar and a fresh notification for
// each text. A screen reader reads a notification's name when it comes to
// the event, which may be after the next text was made (two keys pressed
// at once): each notification keeps its own text, and the one before the
// newest is emptied, so a late reader says nothing for it and the newest
// text is said once. Older ones are removed.
class AnnouncementSlots final : public QObject {
public:
    // A screen reader speaks a notification in a status bar by its text
    // alone, where any other notification starts with the word
    // "notification" (Orca); the bar has no text of its own.
    explicit AnnouncementSlots(QWidget* owner)
        : QObject(owner), m_owner(owner), m_bar(new HolderAccessible(owner, QAccessible::StatusBar))
    {
        m_barId = QAccessible::registerAccessibleInterface(m_bar);
    }
    ~AnnouncementSlots() override
    {
        for (QAccessible::Id id : {m_previous, m_current})
            if (id) QAccessible::deleteAccessibleInterface(id);
        QAccessible::deleteAccessibleInterface(m_barId);
    }

    AnnouncementAccessible* Next(const QString& text)
    {
        if (m_previous) QAccessible::deleteAccessibleInterface(m_previous);
        m_previous = m_current;
        if (m_previous) static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(m_previous))->SetText({});
        auto* note = new AnnouncementAccessible(m_owner, m_bar);
        note->SetText(text);
        m_current = QAccessible::registerAccessibleInterface(note);
        m_bar->SetChild(note);
        m_owner->setProperty("ombrixAnnouncementId", m_current);
        return note;
    }

private:
    QWidget* m_owner;
    HolderAccessible* m_bar;
    QAccessible::Id m_barId = 0;
    QAccessible::Id m_previous = 0;
    QAccessible::Id m_current = 0;
};

// The one T of a widget, made the first time it is asked for and ended with
// the widget (a child of it, found again through the widget's property).
template <class T>
static T* OneFor(QWidget* owner, const char* property)
{
    if (QObject* found = owner->property(property).value<QObject*>()) return static_cast<T*>(found);
    auto* made = new T(owner);
    owner->setProperty(property, QVariant::fromValue<QObject*>(made));
    return made;
}

void Announce(QWidget* owner, const QString& text)
{
    if (!owner || !AccessibilityOn()) return;
    AnnouncementAccessible* note = OneFor<AnnouncementSlots>(owner, "ombrixAnnouncements")->Next(text);
    QAccessibleEvent ev(note, QAccessible::ObjectShow);
    SendAccessibleEvent(&ev);
}

void SetMapAnnouncement(MapGrid* grid, const QString& text)
{
    if (!grid || !AccessibilityOn()) return;
    // Kept for the window's own use; not the map's description, which a
    // screen reader would read again with the map when the focus comes back
    // to it after a box.
    grid->setProperty(kAnnouncementProperty, text);
    Announce(grid, text);
}

QString MapAnnouncement(MapGrid* grid)
{
    return grid ? grid->property(kAnnouncementProperty).toString() : QString();
}

namespace {
// The quiet place of one widget: a filler with no name inside a second filler. A screen reader presents
// neither (fillers are layout), and the outer one is there because Orca
// keeps on speaking when the new point of regard is a direct child of the
// focused object (it takes that for a managed child renamed in place) and
// stops only for a deeper one.
class QuietPlaceOwner final : public QObject {
public:
    explicit QuietPlaceOwner(QWidget* owner) : QObject(owner)
    {
        auto* outer = new HolderAccessible(owner, QAccessible::Client);  // AT-SPI: filler
        m_inner = new HolderAccessible(owner, QAccessible::Client, outer);
        outer->SetChild(m_inner);
        m_outerId = QAccessible::registerAccessibleInterface(outer);
        m_innerId = QAccessible::registerAccessibleInterface(m_inner);
    }
    ~QuietPlaceOwner() override
    {
        QAccessible::deleteAccessibleInterface(m_innerId);
        QAccessible::deleteAccessibleInterface(m_outerId);
    }
    QAccessibleInterface* Inner() const { return m_inner; }

private:
    HolderAccessible* m_inner;
    QAccessible::Id m_outerId = 0;
    QAccessible::Id m_innerId = 0;
};
} // namespace

QAccessibleInterface* QuietPlace(MapGrid* grid)
{
    return grid ? OneFor<QuietPlaceOwner>(grid, "ombrixQuietPlace")->Inner() : nullptr;
}

void QuietReturn(MapGrid* grid)
{
    if (!grid || !AccessibilityOn()) return;
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* quiet = QuietPlace(grid);
    if (!map || !quiet) return;
    if (gActiveDescendantSink) gActiveDescendantSink(map, quiet);
    else SendActiveDescendantOnBus(map, quiet);
}

void SetActiveDescendantSink(ActiveDescendantSink sink)
{
    gActiveDescendantSink = sink;
}
