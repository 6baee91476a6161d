/*
 * Turns a split type into a Qt grid of play windows: the type picks a template name, the name
 * finds a parsed template, and the template's cells place windows by id. Init has to come first,
 * since it fetches the templates, sets the container and registers the windows before it applies
 * the first split. Each change deletes the container's layout and builds a new one, while the
 * windows live on and just change place and visibility. Single-window mode swaps in a one-cell
 * grid and keeps the split type, from which RestoreSplit builds the split again.
 */
#include "ui/PlayWndLayout/PlayWndLayout.h"

#include "ui/ClientConfig/DomElement.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <map>

namespace {

// Indexed by split type minus 1, so the order matters. Code below also reads numbers out of the
// names: "5x5-13" gives grid size 5 and window count 13.
const char* const kSplitTemplateNames[CPlayWndLayout::MaxSplitType] = {
    "1x1-1", "2x2-4", "3x3-6", "3x3-9", "4x4-8", "4x4-10", "4x4-13", "4x4-16", "5x5-10",
    "5x5-13", "5x5-14", "5x5-17", "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64"};

// Leading decimal digits (with an optional sign) as the file's readers take them; 0 if none.
int LeadingInt(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The wider type has room for one digit past the int range, so the check inside the loop
    // clamps in time: "3000000000" gives 2147483647. Reading stops at the first other character,
    // so "4x4-16" gives 4.
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > 0x7fffffff)
            return negative ? -0x7fffffff : 0x7fffffff;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string ElementText(const CDomElement& element)
{
    std::string text;
    if (!element.IsNull())
        element.GetText(text);
    // The result holds Latin-1 bytes, not UTF-8; ASCII names such as those in the table above pass
    // unchanged.
    return QString::fromStdString(text).toLatin1().toStdString();
}

std::string AttributeText(const CDomElement& element, const char* name)
{
    std::string value;
    element.GetAttribute(name, value);
    return value;
}

void ApplyStretches(QGridLayout* grid, const std::string& text, bool rows)
{
    // A part's position is its row or column, so a part that is no number still has to count:
    // "1,x,2" sets stretches 1, 0 and 2.
    const QList<QByteArray> parts = QByteArray::fromStdString(text).split(',');
    for (int index = 0; index < parts.size(); ++index) {
        bool ok = false;
        int stretch = parts[index].trimmed().toInt(&ok, 10);
        if (!ok)
            stretch = 0;
        if (rows)
            grid->setRowStretch(index, stretch);
        else
            grid->setColumnStretch(index, stretch);
    }
}

QGridLayout* NewGrid(QWidget* container)
{
    // The parent argument installs the grid as the container's layout. Qt refuses that while
    // another layout is set, so DeleteContainerLayout must have run before.
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// The templates of one file, parsed once while the file stays as it was: a TV wall builds a
// layout per monitor, and parsing the file for each was a good part of the wall's opening.
// Layouts live on the GUI thread only.
std::shared_ptr<const CLayoutTemplateSet> SharedTemplates(const QString& path)
{
    struct tagParsed
    {
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<const CLayoutTemplateSet> templates;
    };
    // Lives as long as the process and has no lock, which is why the callers must stay on one
    // thread.
    static std::map<QString, tagParsed> parsed;
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    auto found = parsed.find(path);
    if (found != parsed.end() && found->second.modified == modified && found->second.size == size)
        return found->second.templates;
    auto templates = std::make_shared<CLayoutTemplateSet>();
    // A failed load isn't stored, so the next call tries the file again.
    if (!CPlayWndLayout::LoadTemplates(path, *templates))
        return nullptr;
    // Layouts that hold the replaced set keep it alive through their own shared pointer.
    parsed[path] = tagParsed{modified, size, templates};
    return templates;
}

} // namespace

CPlayWndLayout::CPlayWndLayout()
    : m_templates(std::make_shared<CLayoutTemplateSet>())
{
}

CPlayWndLayout::~CPlayWndLayout() = default;

void CPlayWndLayout::Init(const tagLayoutInitParam& param)
{
    // If the file can't be loaded, the layout keeps the set it had, which is empty after
    // construction.
    if (auto templates = SharedTemplates(param.templatePath))
        m_templates = std::move(templates);
    m_windows.clear();
    m_splitType = 0;
    m_current.reset();
    m_container = nullptr;
    // The container and the windows must be in place before SetSplitType, which lays them out at
    // once. Ids start at 0 again because the map was emptied above.
    SetContainer(param.container);
    for (QWidget* window : param.windows)
        RegisterWindow(window);
    m_splitType = 0;
    SetSplitType(param.splitType);
}

const tagLayoutTemplate* CPlayWndLayout::GetCurrentTemplate() const
{
    // Points into the layout's own copy: its contents change with the next applied template, and
    // it dies on Init.
    return m_current ? &*m_current : nullptr;
}

bool CPlayWndLayout::SetSplitType(int splitType)
{
    // In single-window mode the stored type doesn't say what the grid shows, so the same type is
    // applied again to bring the split back.
    if (splitType == m_splitType && !m_singleWindow)
        return true;
    m_splitType = splitType;
    const std::string name = GetTemplateName(splitType);
    if (!m_templates->Find(name))
        return false;
    return ApplyTemplate(name);
}

bool CPlayWndLayout::ApplyTemplate(const std::string& templateName)
{
    const tagLayoutTemplate* layoutTemplate = m_templates->Find(templateName);
    // Nothing has been touched yet, so an unknown name leaves the present grid standing.
    if (!layoutTemplate || !m_container)
        return false;
    const tagLayoutTemplate applied = *layoutTemplate;

    DeleteContainerLayout();
    // Deleting the old layout neither hides nor deletes its windows, so those beyond the new
    // template's count have to be hidden here or they would stay at their old place.
    ShowTemplateWindows(applied.Name);
    QGridLayout* grid = NewGrid(m_container);
    for (const tagLayoutElement& cell : applied.elements) {
        if (cell.name == "QSpacerItem") {
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          cell.row, cell.column, cell.rowSpan, cell.columnSpan);
            continue;
        }
        QWidget* window = GetWindow(cell.id);
        // The walk ends at the first id without a window, so later cells, spacers included, are
        // not placed. With cells in ascending id order, the windows that exist all get their
        // place.
        if (!window)
            break; // fewer windows than the template has cells
        grid->addWidget(window, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        window->show();
    }
    ApplyStretches(grid, applied.rowStretch, true);
    ApplyStretches(grid, applied.columnStretch, false);
    m_current = applied;
    m_singleWindow = false;
    return true;
}

void CPlayWndLayout::ShowSingleWindow(QWidget* window)
{
    // Split type 1 already gives one window the whole container, and a window that was never
    // registered is refused.
    if (m_splitType == 1 || !m_container || FindWindowId(window) < 0)
        return;
    DeleteContainerLayout();
    // m_splitType and m_current stay as they are, so RestoreSplit can return to the split and
    // GetNeighbourWindow still searches the split's cells.
    ShowOnlyWindow(window);
    QGridLayout* grid = NewGrid(m_container);
    grid->addWidget(window, 0, 0, 1, 1);
    window->show();
    m_singleWindow = true;
}

void CPlayWndLayout::RestoreSplit()
{
    if (m_splitType == 1)
        return;
    m_singleWindow = false;
    ApplyTemplate(GetTemplateName(m_splitType));
}

bool CPlayWndLayout::IsSingleWindowShown(QWidget* window) const
{
    // isHidden looks at the window's own flag, so a window inside a hidden or minimized parent
    // still counts as shown.
    return m_singleWindow && window && !window->isHidden();
}

// Searches the applied template, not the screen. Previous and Next step through the ids and wrap
// around; Up and Down look for a cell whose edge touches the start cell's.
QWidget* CPlayWndLayout::GetNeighbourWindow(QWidget* window, int direction) const
{
    if (!m_current || !window)
        return nullptr;
    const tagLayoutTemplate& layout = *m_current;
    const tagLayoutElement* from = nullptr;
    for (const tagLayoutElement& cell : layout.elements) {
        if (cell.name != "QSpacerItem" && GetWindow(cell.id) == window) {
            from = &cell;
            break;
        }
    }
    if (!from)
        return nullptr;

    const int cellCount = layout.GetElementCount();
    // The start cell's left column decides, even if it spans several. A cell at column 2 with span
    // 2 covers columns 2 and 3.
    const auto coversColumn = [from](const tagLayoutElement& cell) {
        return from->column >= cell.column && from->column <= cell.column + cell.columnSpan - 1;
    };
    int targetId = -1;
    switch (direction) {
    case Previous:
        // With 16 cells, Previous from id 0 gives 15, and Next from 15 gives 0.
        targetId = from->id == 0 ? cellCount - 1 : from->id - 1;
        break;
    case Next:
        targetId = from->id == cellCount - 1 ? 0 : from->id + 1;
        break;
    case Up:
        for (const tagLayoutElement& cell : layout.elements) {
            // A cell at row 0 with span 2 ends where row 2 begins, so it lies above a start cell
            // at row 2. If no cell touches, targetId stays -1: these two directions don't wrap.
            if (cell.row + cell.rowSpan == from->row && coversColumn(cell)) {
                targetId = cell.id;
                break;
            }
        }
        break;
    case Down:
        for (const tagLayoutElement& cell : layout.elements) {
            if (cell.row == from->row + from->rowSpan && coversColumn(cell)) {
                targetId = cell.id;
                break;
            }
        }
        break;
    default:
        return nullptr;
    }
    // An id that has no registered window also ends as nullptr.
    return targetId < 0 ? nullptr : GetWindow(targetId);
}

int CPlayWndLayout::FindSplitType(int minWindows, int maxWindows)
{
    if (maxWindows < minWindows)
        return 0;
    int best = 0;
    int bestDistance = 0;
    // The empty name past the last type ends the loop.
    for (int type = 1; !GetTemplateName(type).empty(); ++type) {
        const int count = GetWindowCount(type);
        if (count < minWindows || count > maxWindows)
            continue;
        const int distance = count - minWindows;
        // The strict comparison keeps the lowest type on a tie: for 11 to 16 windows, "4x4-13" and
        // "5x5-13" are both 2 away, and type 7, the first of them, wins.
        if (best == 0 || distance < bestDistance) {
            best = type;
            bestDistance = distance;
        }
    }
    return best;
}

int CPlayWndLayout::GetWindowCount(int splitType)
{
    const std::string name = GetTemplateName(splitType);
    const size_t dash = name.find('-');
    return dash == std::string::npos ? 0 : LeadingInt(name.substr(dash + 1));
}

int CPlayWndLayout::GetGridSize(int splitType)
{
    // Reading stops at the "x", so "7x7-32" gives 7; a type out of range has an empty name and
    // gives 0.
    return LeadingInt(GetTemplateName(splitType));
}

std::string CPlayWndLayout::GetTemplateName(int splitType)
{
    if (splitType < 1 || splitType > MaxSplitType)
        return std::string();
    return kSplitTemplateNames[splitType - 1];
}

void CPlayWndLayout::RegisterWindow(QWidget* window)
{
    // The current size is the next free id because windows are never removed singly. A null window
    // also takes an id, which is why the loops below test for null.
    m_windows.insert(static_cast<int>(m_windows.size()), window);
}

bool CPlayWndLayout::LoadTemplates(const QString& path, CLayoutTemplateSet& templates)
{
    CDomElement root;
    if (!root.Load(path))
        return false;
    templates.Clear();
    const int count = root.GetChildCount();
    for (int index = 0; index < count; ++index) {
        const CDomElement config = root.GetChild(index);
        if (config.GetName() != "ElementConfig")
            continue;
        auto layoutTemplate = std::make_unique<tagLayoutTemplate>();
        layoutTemplate->Name = ElementText(config.FindChild("Name"));
        const CDomElement type = config.FindChild("Type");
        // Without this element the Type keeps its default of -1.
        if (!type.IsNull())
            type.GetText(layoutTemplate->Type);
        layoutTemplate->rowStretch = ElementText(config.FindChild("rowstretch"));
        layoutTemplate->columnStretch = ElementText(config.FindChild("columnstretch"));
        const CDomElement items = config.FindChild("ElementItems");
        const int cellCount = items.IsNull() ? 0 : items.GetChildCount();
        for (int cellIndex = 0; cellIndex < cellCount; ++cellIndex) {
            const CDomElement item = items.GetChild(cellIndex);
            tagLayoutElement cell;
            cell.name = AttributeText(item, "name");
            // Read as a double and cut to an int, so "3.7" gives 3. Unlike LeadingInt, text with
            // trailing letters gives 0 and not its leading digits.
            cell.id = static_cast<int>(QString::fromStdString(AttributeText(item, "id")).toDouble());
            cell.row = LeadingInt(AttributeText(item, "row"));
            cell.column = LeadingInt(AttributeText(item, "column"));
            cell.rowSpan = LeadingInt(AttributeText(item, "rowSpan"));
            cell.columnSpan = LeadingInt(AttributeText(item, "columnSpan"));
            layoutTemplate->elements.push_back(cell);
        }
        templates.Add(std::move(layoutTemplate));
    }
    return true;
}

void CPlayWndLayout::ShowTemplateWindows(const std::string& templateName)
{
    const size_t dash = templateName.find('-');
    // The count comes from the name, not from the cells: "4x4-10" shows ids 0 to 9 and hides the
    // rest. A name without a dash hides them all.
    const int count = dash == std::string::npos ? 0 : LeadingInt(templateName.substr(dash + 1));
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value())
            it.value()->setVisible(it.key() < count);
    }
}

void CPlayWndLayout::ShowOnlyWindow(QWidget* window)
{
    for (QWidget* registered : std::as_const(m_windows)) {
        if (registered)
            registered->setVisible(registered == window);
    }
}

void CPlayWndLayout::DeleteContainerLayout()
{
    // This frees the grid and its spacers but not the windows, which belong to their parent
    // widget. Deleting a null layout does nothing.
    if (m_container)
        delete m_container->layout();
}

int CPlayWndLayout::FindWindowId(QWidget* window) const
{
    // The map runs in ascending order, so a window registered twice is found under its lower id.
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value() == window)
            return it.key();
    }
    return -1;
}
