#pragma once

#include <functional>
#include <vector>

class QWidget;

// The pages of a configuration screen whose controls are built the first time the page is
// shown, once, by one table: each page's steps (its form's widgets, the controls' set-up, its
// connections, its help text, what the opening read decides for it) and its part of the
// screen's Tab chain. The chain runs through the screen's head (the page list, the camera
// chooser), every page in table order (each after its own leading element, a tab's button,
// where it has one) and the screen's tail (the bottom bar); a page's fields are linked into
// it pair by pair once its widgets exist, between the element before it and the one after
// it, so that Tab goes from the list (or the tab's button) through the page shown to the
// next element. Hidden pages' fields are skipped by Tab as Qt skips every hidden widget.
class CPagesBuiltOnShow
{
public:
    using Step = std::function<void()>;
    using Chain = std::function<std::vector<QWidget*>()>;

    struct tagPage
    {
        int id = -1;                 // the screen's own number of the page
        bool builtWithScreen = false; // its widgets exist from the start: only its chain is linked
        // Widgets' style changes are held back while the form is built (see the .cpp).
        bool gateComboStyleChange = false;
        QWidget* pLeading = nullptr; // the chain element that leads the page (a tab's button)
        Step form;                   // builds the page's widgets
        Step controls;               // item lists, ranges, validators, initial states
        Step connections;            // the page's signals
        Step helpText;               // the page's information label
        Step opened;                 // what the opening read decides for the page
        Step built;                  // last: what the page shows once it is built
        Chain fields;                // the page's fields in its Part's Tab order
    };

    // head and tail: the chain's elements before the first page and after the last.
    CPagesBuiltOnShow(std::vector<QWidget*> head, std::vector<QWidget*> tail);

    // In chain order. A page built with the screen is linked at once.
    void Add(tagPage page);
    // Links the head, the pages built so far and the tail: once every page is added.
    void LinkChain();

    bool IsBuilt(int id) const;
    // Builds the page once (a page not in the table is never built); true when built now.
    bool Build(int id);
    // The opening was read: the pages built so far take what it decides, the others when
    // they are built.
    void Opened();
    bool IsOpened() const { return m_bOpened; }

    // Runs build with the style changes of combo boxes not polished yet held back (see the
    // .cpp): for a form built out of sight.
    static void HoldingComboStyleChanges(const Step& build);

private:
    struct tagEntry
    {
        tagPage page;
        bool built = false;
    };
    tagEntry* Find(int id);
    const tagEntry* Find(int id) const;
    // The page's chain elements, its leading one first; empty while it is not built (its
    // leading element stays).
    std::vector<QWidget*> ChainOf(const tagEntry& entry) const;
    void LinkPage(std::size_t index);

    std::vector<QWidget*> m_head;
    std::vector<QWidget*> m_tail;
    std::vector<tagEntry> m_pages;
    bool m_bOpened = false;
};

// One page of a screen's table with everything it needs: its form (none: built with the
// screen), its steps (none where null), run on the screen, and its fields in the form's Tab
// chain (none: the page is not in the chain).
template <class Screen, class Form>
struct tagPageTableEntry
{
    using Step = void (*)(Screen&);
    int page;
    void (*form)(Form&);
    Step controls;
    Step connections;
    Step opened;
    std::vector<QWidget*> (*fields)(Form&);
};

// The table's pages into pages, in its order, and the chain linked; a page built on show
// shows its help text (helpText with the page's number) once its controls are set up.
template <class Screen, class Form>
void AddPageTable(CPagesBuiltOnShow& pages,
                  const std::vector<tagPageTableEntry<Screen, Form>>& entries, Screen& screen,
                  Form& form, std::function<void(int)> helpText)
{
    for (const tagPageTableEntry<Screen, Form>& entry : entries) {
        CPagesBuiltOnShow::tagPage page;
        page.id = entry.page;
        page.builtWithScreen = entry.form == nullptr;
        page.gateComboStyleChange = true;
        if (entry.form != nullptr) {
            page.form = [&form, step = entry.form] { step(form); };
            page.helpText = [helpText, id = entry.page] { helpText(id); };
        }
        const auto onScreen = [&screen](void (*step)(Screen&)) -> CPagesBuiltOnShow::Step {
            if (step == nullptr)
                return nullptr;
            return [&screen, step] { step(screen); };
        };
        page.controls = onScreen(entry.controls);
        page.connections = onScreen(entry.connections);
        page.opened = onScreen(entry.opened);
        if (entry.fields != nullptr)
            page.fields = [&form, chain = entry.fields] { return chain(form); };
        pages.Add(std::move(page));
    }
    pages.LinkChain();
}

// Sets up into form the page's form that the table builds when the page is first shown
// (nothing for a page built with the screen).
template <class Screen, class Form>
void SetupPageForm(const std::vector<tagPageTableEntry<Screen, Form>>& entries, Form& form,
                   int page)
{
    for (const tagPageTableEntry<Screen, Form>& entry : entries) {
        if (entry.page == page && entry.form != nullptr)
            entry.form(form);
    }
}
