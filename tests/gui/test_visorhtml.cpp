// The page text display: what it shows, what it stores, clicks and drops.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include "visorhtml.h"

using tormid::TVisorHtml;

namespace {

// Point size the display renders for the first fragment whose text is `texto`.
qreal puntosde(const TVisorHtml &v, const QString &texto) {
  const QTextDocument *d = v.documento();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(texto)) {
        const QTextCharFormat f = it.fragment().charFormat();
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : d->defaultFont().pointSizeF();
      }
  return -1;
}

QWidget *vista(TVisorHtml &v) { return v.findChild<QTextBrowser *>()->viewport(); }

}  // namespace

TEST(VisorHtml, ShowsSizesInPointsAndKeepsTheStoredHtml) {
  struct Caso {
    const char *html;
    qreal puntos;
  } casos[] = {
      {R"(<p align="center"><font face="Verdana" size="14" color="#FF0000"><b>Hola</b></font></p>)", 14},
      {R"(<font size="12">Hola<br>x</font>)", 12},
      {R"(<FONT color=#00FF00 SIZE='20'>Hola</FONT>)", 20},
      {R"(<font face="DejaVu Sans" size=8>Hola</font>)", 8},
      {R"(<font face="Arial" size="5000" color="#000000">Hola</font></p>)", 12},  // as ricoahtml writes it
      {R"(Hola</font></p>)", 12},  // no font tag: the player's default
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.html);
    TVisorHtml v;
    v.setHtml(QString::fromUtf8(c.html));
    EXPECT_EQ(v.html(), QString::fromUtf8(c.html));
    EXPECT_DOUBLE_EQ(puntosde(v, "Hola"), c.puntos);
  }
}

TEST(VisorHtml, RewritesOnlyTheSizeOfFontTags) {
  EXPECT_EQ(TVisorHtml::htmlparamostrar(R"(<font face="A" size="14" color="#FF0000">x</font>)"),
            R"(<font face="A" style="font-size:14pt" color="#FF0000">x</font>)");
  // Text that merely looks like a size, other tags and sizes that are not whole numbers stay.
  const QString resto = R"(<p align="left">size="3"</p><img src="a size=4.png"   ><font size="+2">y</font>)";
  EXPECT_EQ(TVisorHtml::htmlparamostrar(resto), resto);
  // A zero size would not render: it is left out.
  EXPECT_EQ(TVisorHtml::htmlparamostrar(R"(<font size="0">z</font>)"), R"(<font>z</font>)");
}

TEST(VisorHtml, ShowsTheColoursItIsGiven) {
  TVisorHtml v;
  EXPECT_EQ(v.corFondo(), QColor(Qt::white));
  v.setCorFondo(QColor(1, 2, 3));
  v.setCorTexto(QColor(200, 0, 0));
  auto *b = v.findChild<QTextBrowser *>();
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(1, 2, 3));
  EXPECT_EQ(b->palette().color(QPalette::Text), QColor(200, 0, 0));
}

TEST(VisorHtml, ReportsLeftClicks) {
  TVisorHtml v;
  v.resize(240, 110);
  v.setHtml("<b>texto</b>");
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  QSignalSpy premido(&v, &TVisorHtml::premido);
  QTest::mouseClick(vista(v), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_EQ(premido.count(), 0);
  QTest::mouseClick(vista(v), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(premido.count(), 1);
}

namespace {

// Sends a drag over and a drop on the display; returns whether the drop was accepted.
bool soltar(TVisorHtml &v, const QMimeData &m) {
  QWidget *w = vista(v);
  QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &entra);
  QDropEvent solta(QPointF(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &solta);
  EXPECT_EQ(entra.isAccepted(), solta.isAccepted());
  return solta.isAccepted();
}

}  // namespace

TEST(VisorHtml, AcceptsDropsOfTextFilesByDefault) {
  struct Caso {
    QString ruta;
    bool aceptado;
  } casos[] = {
      {"/home/a/leccion.txt", true}, {"/home/a/Leccion.HTML", true}, {"/home/a/l.htm", true},
      {"/home/a/foto.png", false},   {"/home/a/txt", false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    TVisorHtml v;
    QSignalSpy soltado(&v, &TVisorHtml::soltado);
    QMimeData m;
    m.setUrls({QUrl::fromLocalFile(c.ruta)});
    EXPECT_EQ(soltar(v, m), c.aceptado);
    ASSERT_EQ(soltado.count(), c.aceptado ? 1 : 0);
    if (c.aceptado) {
      EXPECT_EQ(soltado.at(0).at(0).toString(), c.ruta);
    }
  }
  // A path carried as text counts too.
  QMimeData texto;
  texto.setText("/tmp/notas.txt");
  EXPECT_TRUE(TVisorHtml::aceptatexto(texto));
  EXPECT_FALSE(TVisorHtml::aceptatexto(QMimeData()));
}

TEST(VisorHtml, TheAcceptanceRuleCanBeReplaced) {
  TVisorHtml v;
  bool permitir = false;
  v.setAceptacion([&](const QMimeData &) { return permitir; });
  QSignalSpy soltado(&v, &TVisorHtml::soltado);
  QMimeData m;
  m.setUrls({QUrl::fromLocalFile("/r/a.txt")});
  EXPECT_FALSE(soltar(v, m));
  permitir = true;
  EXPECT_TRUE(soltar(v, m));
  ASSERT_EQ(soltado.count(), 1);
  EXPECT_EQ(soltado.at(0).at(0).toString(), "/r/a.txt");
  // The stored text is not touched by a drop: what the drop does is up to the receiver.
  EXPECT_EQ(v.html(), QString());
}
