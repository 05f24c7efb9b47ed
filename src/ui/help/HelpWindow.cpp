/*
 * Shows the topics of a help file beside a searchable index of their titles. Open loads the file
 * and fills the index, whose items carry their topic's context as user data. Index clicks, links
 * and the Return key in the search field go through ShowTopic to Display, which sets the text, the
 * current index row and the Back button. Current and History hold contexts rather than pointers,
 * and each is looked up in File again when needed.
 */
#include "ui/help/HelpWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/Tr.h"

namespace duovex {

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle(TTr::tr("Duovex Help"));
  // An open help window must not keep the program running once the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  ContentsBtn = new QPushButton(TTr::tr("&Contents"), this);
  BackBtn = new QPushButton(TTr::tr("&Back"), this);
  buttons->addWidget(ContentsBtn);
  buttons->addWidget(BackBtn);
  buttons->addStretch();
  layout->addLayout(buttons);
  auto* splitter = new QSplitter(this);
  auto* indexPane = new QWidget(splitter);
  auto* indexLayout = new QVBoxLayout(indexPane);
  indexLayout->setContentsMargins(0, 0, 0, 0);
  auto* searchLabel = new QLabel(TTr::tr("&Search:"), indexPane);
  Search = new QLineEdit(indexPane);
  Search->setObjectName("Search");
  Search->setPlaceholderText(TTr::tr("Words to look for"));
  Search->setClearButtonEnabled(true);
  searchLabel->setBuddy(Search);
  Index = new QListWidget(indexPane);
  Index->setObjectName("Index");
  indexLayout->addWidget(searchLabel);
  indexLayout->addWidget(Search);
  indexLayout->addWidget(Index, 1);
  Text = new QTextBrowser(splitter);
  // The browser must not follow links itself: "topic:" addresses mean something only to the
  // anchorClicked handler below.
  Text->setOpenLinks(false);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({280, 500});
  layout->addWidget(splitter, 1);
  Note = new QLabel(this);
  Note->hide();
  layout->addWidget(Note);
  resize(820, 560);

  connect(ContentsBtn, &QPushButton::clicked, this, &THelpWindow::ShowContents);
  connect(BackBtn, &QPushButton::clicked, this, &THelpWindow::Back);
  connect(Index, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt()); });
  // On some platforms activation takes a double click or Enter, so single clicks are connected as
  // well. Where both signals arrive, the second shows the same topic and Display adds nothing to
  // the history.
  connect(Index, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt()); });
  connect(Search, &QLineEdit::textChanged, this, &THelpWindow::Filter);
  connect(Search, &QLineEdit::returnPressed, this, &THelpWindow::ShowFirstFound);
  connect(Text, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == "topic") ShowTopic(url.path().toInt());
  });
}

bool THelpWindow::Open(const QString& path) {
  Path = path;
  // These contexts belong to the file read before, so they are dropped before loading, even if
  // loading then fails.
  History.clear();
  Current = 0;
  Index->clear();
  if (!File.Load(path)) return false;
  // Pointers are sorted instead of File.Topics itself, because Contents relies on the file's order
  // to find the first topic. They are used only in this method, while the vector stays unchanged.
  std::vector<const THelpTopic*> sorted;
  for (const THelpTopic& topic : File.Topics) sorted.push_back(&topic);
  // A stable sort keeps topics of equal title in file order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const THelpTopic* a, const THelpTopic* b) {
    return a->Title.compare(b->Title, Qt::CaseInsensitive) < 0;
  });
  for (const THelpTopic* topic : sorted) {
    auto* item = new QListWidgetItem(topic->Title, Index);
    item->setData(Qt::UserRole, topic->Context);
  }
  // New items start visible, so a search still standing in the field is applied to them again.
  Filter(Search->text());
  return true;
}

// Each word may match in either place: "copy folder" finds a topic with "copy" in its title and
// "folder" only in its text. Items are hidden, not removed, so a later search can bring them back.
// With no words nothing is tested and every item shows.
void THelpWindow::Filter(const QString& text) {
  const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
  for (int i = 0; i < Index->count(); ++i) {
    QListWidgetItem* item = Index->item(i);
    const THelpTopic* topic = File.Find(item->data(Qt::UserRole).toInt());
    bool shown = true;
    for (const QString& word : words)
      if (!item->text().contains(word, Qt::CaseInsensitive) &&
          !(topic && topic->Text.contains(word, Qt::CaseInsensitive)))
        shown = false;
    item->setHidden(!shown);
  }
}

QStringList THelpWindow::ShownTitles() const {
  QStringList titles;
  for (int i = 0; i < Index->count(); ++i)
    if (!Index->item(i)->isHidden()) titles << Index->item(i)->text();
  return titles;
}

// Runs on Return in the search field; when the search hides every item, the topic shown stays.
void THelpWindow::ShowFirstFound() {
  for (int i = 0; i < Index->count(); ++i)
    if (!Index->item(i)->isHidden()) {
      ShowTopic(Index->item(i)->data(Qt::UserRole).toInt());
      return;
    }
}

bool THelpWindow::ShowTopic(int context) {
  if (const THelpTopic* topic = File.Find(context)) {
    Note->hide();
    Display(*topic, true);
    return true;
  }
  // ShowContents hides the note, so the note has to be filled and shown after it.
  ShowContents();
  Note->setText(QString("There is no help topic for context %1.").arg(context));
  Note->show();
  return false;
}

void THelpWindow::ShowContents() {
  Note->hide();
  if (const THelpTopic* topic = File.Contents()) Display(*topic, true);
}

void THelpWindow::Display(const THelpTopic& topic, bool remember) {
  // The topic being left is remembered, unless there was none (0) or it is shown again. The
  // context compared is the topic's own, not the one asked for, so several contexts that fall back
  // to one group topic make a single entry.
  if (remember && Current && Current != topic.Context) History.push_back(Current);
  Current = topic.Context;
  Text->setHtml(File.Html(topic));
  for (int i = 0; i < Index->count(); ++i)
    if (Index->item(i)->data(Qt::UserRole).toInt() == topic.Context) {
      // Setting the row from code emits neither itemActivated nor itemClicked, so this does not
      // lead back into ShowTopic.
      Index->setCurrentRow(i);
      break;
    }
  BackBtn->setEnabled(!History.empty());
}

// The entry is removed before Display updates the button, and the topic being left is not
// remembered; otherwise Back would swing between two topics.
void THelpWindow::Back() {
  if (History.empty()) return;
  const int context = History.back();
  History.pop_back();
  if (const THelpTopic* topic = File.Find(context)) Display(*topic, false);
}

}  // namespace duovex
