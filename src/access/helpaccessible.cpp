/*
 * Presents a read-only QTextEdit to assistive technology as one text object and moves its caret
 * from heading to heading. The accessible object keeps no text or offsets of its own: each query
 * goes to the widget's document, text cursor or layout. The queries for text before, at and after
 * an offset rest on one routine that finds the unit around a character, and their neighbours are
 * found by asking it again just past an edge. Offsets that move the caret or selection are first
 * limited to the text's length. The heading search works on the document's blocks and needs no
 * accessible object.
 */
#include "access/helpaccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(QTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QTextEdit* Edit() const { return static_cast<QTextEdit*>(widget()); }
    // The document's characters one for one, the frame and paragraph
    // marks as line breaks and a picture's place as a space: offsets are
    // the caret's positions.
    QString Plain() const
    {
        return Edit()->document()->toPlainText().replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    }

    // The cast picks the text interface's part of the object; with two base classes its address
    // can differ from that of this, and the void pointer carries no type to correct it later.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Plain();
        return QAccessibleWidget::text(t);
    }

    // ---- QAccessibleTextInterface ----
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor c = Edit()->textCursor();
        // The view has one text cursor, so index 0 is the one selection there can be; otherwise
        // both offsets stay 0.
        if (selectionIndex != 0 || !c.hasSelection()) return;
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces an existing selection, as the widget's one cursor cannot hold two.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor c = Edit()->textCursor();
        c.clearSelection();
        // textCursor() returns a copy, so the change shows only once it is set back; the caret
        // stays where it was.
        Edit()->setTextCursor(c);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor c(Edit()->document());
        c.setPosition(Clamp(startOffset));
        // The anchor stays at the start and the caret lands on the end offset, which
        // scrollToSubstring relies on.
        c.setPosition(Clamp(endOffset), QTextCursor::KeepAnchor);
        Edit()->setTextCursor(c);
    }
    int cursorPosition() const override { return Edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        // A fresh cursor has no anchor elsewhere, so moving the caret this way also drops the
        // selection.
        QTextCursor c(Edit()->document());
        c.setPosition(Clamp(position));
        Edit()->setTextCursor(c);
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString plain = Plain();
        // A negative or too large end means the end of the text. It is settled first because it is
        // the upper limit for the start: with 12 characters, (5, -1) gives 5 to 12, and (20, 8)
        // gives an empty text at 8.
        if (endOffset < 0 || endOffset > plain.size()) endOffset = int(plain.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return plain.mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        int s = 0, e = 0;
        Unit(offset, type, &s, &e);
        if (s <= 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // Units are half-open, so s - 1 is the last character of the unit before. In "One.", a
        // line break and "Two.", the paragraphs are [0, 5) and [5, 9): from offset 6, s is 5 and
        // offset 4 finds [0, 5).
        Unit(s - 1, type, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        int s = 0, e = 0;
        Unit(offset, type, &s, &e);
        // A unit reaching the end has none after it. The check must come before the second lookup,
        // which would limit the offset to the last character and return the same unit again.
        if (e >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        Unit(e, type, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        Unit(offset, type, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    int characterCount() const override { return int(Plain().size()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor c(Edit()->document());
        c.setPosition(Clamp(offset));
        const QRect r = Edit()->cursorRect(c);
        // cursorRect works in viewport coordinates, whereas accessibility clients expect screen
        // coordinates.
        return QRect(Edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setSelection(0, startIndex, endIndex);
        Edit()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset + 1;
        return {};
    }

private:
    // The upper limit is the length itself, not one less, since the caret may stand after the last
    // character.
    int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The unit of the given type that holds offset: [*s, *e).
    void Unit(int offset, QAccessible::TextBoundaryType type, int* s, int* e) const
    {
        const QString plain = Plain();
        const int n = int(plain.size());
        // A caret after the last character counts as being on it, so the end of the text still
        // yields a unit. The inner max keeps the upper limit at 0 for an empty text.
        offset = std::clamp(offset, 0, std::max(0, n - 1));
        switch (type) {
        case QAccessible::NoBoundary:
            *s = 0;
            *e = n;
            return;
        case QAccessible::LineBoundary: {
            // A line as laid out on the screen, its line break included.
            const QTextBlock block = Edit()->document()->findBlock(offset);
            const QTextLayout* layout = block.layout();
            const int inBlock = offset - block.position();
            const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
            // A block without a laid-out line at this place is taken whole.
            if (!line.isValid()) {
                *s = block.position();
                *e = std::min(n, block.position() + block.length());
                return;
            }
            *s = block.position() + line.textStart();
            // A line's own length leaves out the paragraph's break, so the last line runs to the
            // block's end instead. In a block at 100 of length 31, a last line starting at 18 with
            // 12 characters ends at 131, not 130. The limit n matters in the final block, whose
            // length counts a separator the plain text lacks.
            const bool bLast = line.lineNumber() == layout->lineCount() - 1;
            *e = std::min(n, block.position() + (bLast ? block.length() : line.textStart() + line.textLength()));
            return;
        }
        case QAccessible::ParagraphBoundary: {
            const QTextBlock block = Edit()->document()->findBlock(offset);
            *s = block.position();
            *e = std::min(n, block.position() + block.length());
            return;
        }
        case QAccessible::CharBoundary:
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            const QTextBoundaryFinder::BoundaryType bt = type == QAccessible::CharBoundary
                                                             ? QTextBoundaryFinder::Grapheme
                                                         : type == QAccessible::WordBoundary
                                                             ? QTextBoundaryFinder::Word
                                                             : QTextBoundaryFinder::Sentence;
            QTextBoundaryFinder f(bt, plain);
            // Searching back from offset + 1 lets a unit that starts exactly at offset be found.
            // In "the help", offset 4 searches from 5 and gives 4; searching from 4 would give 3,
            // the space before. The forward search starts at offset itself and gives 8.
            f.setPosition(offset + 1);
            const int before = f.toPreviousBoundary();
            *s = before < 0 ? 0 : before;
            f.setPosition(offset);
            const int after = f.toNextBoundary();
            *e = after < 0 ? n : after;
            return;
        }
        }
        *s = offset;
        *e = std::min(n, offset + 1);
    }
};

} // namespace

QAccessibleInterface* MakeHelpTextAccessible(QTextEdit* edit)
{
    return new HelpTextAccessible(edit);
}

// The search starts at the neighbouring block, so going back from inside a heading leads to the
// one before, not to this one's start. Headings with only white space are passed over, and on
// false the caret and selection are untouched.
bool MoveToHeading(QTextEdit* edit, bool forward)
{
    const QTextBlock here = edit->document()->findBlock(edit->textCursor().position());
    for (QTextBlock b = forward ? here.next() : here.previous(); b.isValid(); b = forward ? b.next() : b.previous()) {
        if (b.blockFormat().headingLevel() > 0 && !b.text().trimmed().isEmpty()) {
            QTextCursor c(b);
            edit->setTextCursor(c);
            edit->ensureCursorVisible();
            return true;
        }
    }
    return false;
}
