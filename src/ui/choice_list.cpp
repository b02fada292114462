/*
 * Reports each choice in the list once, whether it comes from a mouse press, the keyboard or a
 * click on the entry that is already current.
 */
#include "ui/choice_list.h"

namespace rivod {

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 (a cleared list) and changes made while m_quiet is set report nothing.
        if (m_quiet || row < 0)
            return;
        // A mouse press chooses here; its click on release must not choose again.
        m_chosenByPress = m_pressing;
        emit entryChosen(row);
    });
    // A click on the current entry changes no row, so it is reported here instead.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_chosenByPress) {
            m_chosenByPress = false;
            return;
        }
        if (!m_quiet && index.isValid())
            emit entryChosen(index.row());
    });
}

void ChoiceList::mousePressEvent(QMouseEvent* event)
{
    m_chosenByPress = false;
    // m_pressing is true only while the base handler runs, which marks any row change that the
    // press itself causes.
    m_pressing = true;
    QListWidget::mousePressEvent(event);
    m_pressing = false;
}

} // namespace rivod
