#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/report/RDprint.h"
#include "platform/report/tests/ReportTestUtil.h"

using namespace vorta;
using vorta::test::PdfToText;
using vorta::test::PrintCapture;

namespace {

// The byte stream in the notation of the golden files: control bytes by name
// in angle brackets, other bytes above 127 in hex, a newline after each LF.
std::string readable(const std::string& bytes) {
  static const char* kNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                   "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                   "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                   "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 32) {
      out += std::string("<") + kNames[c] + ">";
      if (c == '\n' || c == '\f') out += '\n';
    } else if (c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "<%02X>", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string golden(const std::string& name) {
  std::ifstream f(std::string(VORTA_SOURCE_DIR) + "/platform/report/tests/golden/" + name);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A manifest-like page of 51 lines by 170 columns at 20 characters per inch.
void printManifest(TRDprint& rd) {
  rd.TamanhoQteLinhas = 51;
  rd.TamanhoQteColunas = 170;
  rd.FonteTamanhoPadrao = S20cpp;
  rd.Titulo = "Manifesto";
  rd.Abrir();
  rd.Imp(0, 1, "MANIFESTO");            // header counted from 0
  rd.ImpF(1, 5, "PLACA:", {negrito});   // bold in the default pitch
  rd.ImpF(1, 12, "ABC1234", {comp17});  // condensed 17 after it
  rd.Imp(2, 1, "0000000000");
  rd.Imp(2, 4, "XY");  // overwrites two zeros
  rd.TamanhoQteLPP = Oito;
  rd.Imp(3, 2, "obs");  // a line at eight lines per inch
  rd.TamanhoQteLPP = Seis;
  rd.ImpD(4, 10, "12,50");  // ends at column 10
  rd.Novapagina();
  rd.ImpF(1, 1, "Pág 2", {expandido});
  rd.Fechar();
}

}  // namespace

TEST(RDprint, PlacesTextsOnTheGridAndOverwrites) {
  PrintCapture capture;
  TRDprint rd;
  printManifest(rd);
  EXPECT_EQ(rd.Texto(),
            "MANIFESTO\n"
            "    PLACA: ABC1234\n"
            "000XY00000\n"
            " obs\n"
            "     12,50\n"
            "\f"
            "Pág 2\n");
  ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
  const PrintJob& job = capture.Sink.Jobs[0];
  EXPECT_EQ(job.Device, "Printer");
  EXPECT_EQ(job.Title, "Manifesto");
  EXPECT_EQ(job.PageCount, 2);
  EXPECT_EQ(job.Text, rd.Texto());
}

TEST(RDprint, ByteStreamCarriesTheDotMatrixControlCodes) {
  PrintCapture capture;
  TRDprint rd;
  printManifest(rd);
  EXPECT_EQ(readable(capture.Sink.Jobs.at(0).Raw), golden("manifest.escp"));
}

TEST(RDprint, PdfHoldsEachPageInCourier) {
  PrintCapture capture;
  TRDprint rd;
  printManifest(rd);
  std::string text = PdfToText(capture.Sink.Jobs.at(0).Pdf);
  ASSERT_NE(text.find('\f'), std::string::npos);
  std::string page1 = text.substr(0, text.find('\f'));
  EXPECT_NE(page1.find("MANIFESTO"), std::string::npos);
  EXPECT_NE(page1.find("PLACA: ABC1234"), std::string::npos);
  EXPECT_NE(page1.find("000XY00000"), std::string::npos);
  EXPECT_NE(text.substr(text.find('\f')).find("Pág 2"), std::string::npos);
}

TEST(RDprint, MixedPitchesKeepTheirColumnsAndOverwritePhysically) {
  PrintCapture capture;
  TRDprint rd;  // 10 characters per inch: a column is 1/10 inch
  rd.Abrir();
  rd.ImpF(1, 1, "AAAAAAAAAAAAAAAAA", {comp17});  // 17 condensed characters: one inch
  rd.Imp(1, 11, "B");                            // column 11 starts right after that inch
  rd.ImpF(2, 1, "CCCC", {expandido});            // four double-width characters: 8 columns
  rd.Imp(2, 5, "D");                             // covers the left half of the third C
  rd.ImpF(3, 1, "EEE", {comp17});  // three condensed characters end off the column grid
  rd.Imp(3, 3, "F");               // 2/10 inch: 12/60 inch
  rd.Fechar();
  // The plain text gives every character one column, whatever its width.
  EXPECT_EQ(rd.Texto(), "AAAAAAAAAABAAAAAA\nCC CD\nEEF\n");
  // The printer sees all 17 A's, then B without a move: it is already there.
  std::string raw = rd.BytesImpressora();
  EXPECT_NE(raw.find("\x0F"
                     "AAAAAAAAAAAAAAAAA\x12"
                     "B"),
            std::string::npos);
  // D removed the expanded C under it; the last C keeps its place.
  EXPECT_NE(raw.find("\x1bW1CC\x1bW0D \x1bW1C"), std::string::npos);
  // After condensed text the head is between columns: absolute position ESC $.
  EXPECT_NE(raw.find(std::string("\x0F"
                                 "EEE\x12\x1b$\x0C\x00"
                                 "F",
                                 10)),
            std::string::npos);
}

TEST(RDprint, PreviewAndSetupFollowTheClerksAnswers) {
  struct Case {
    const char* name;
    bool preview;
    TPreviewButton button;
    bool printFromPreview;
    std::vector<std::string> devices;
  } cases[] = {
      {"printed directly", false, TPreviewButton::Ativo, false, {"Printer"}},
      {"preview closed", true, TPreviewButton::Ativo, false, {"Preview"}},
      {"printed from preview", true, TPreviewButton::Ativo, true, {"Preview", "Printer"}},
      {"print button inactive", true, TPreviewButton::Inativo, true, {"Preview"}},
  };
  for (const auto& c : cases) {
    PrintCapture capture;
    capture.Dialogs.PrintFromPreview = c.printFromPreview;
    TRDprint rd;
    rd.OpcoesPreview.Preview = c.preview;
    rd.OpcoesPreview.BotaoImprimir = c.button;
    rd.Abrir();
    rd.Imp(1, 1, "x");
    rd.Fechar();
    std::vector<std::string> devices;
    for (const auto& j : capture.Sink.Jobs) devices.push_back(j.Device);
    EXPECT_EQ(devices, c.devices) << c.name;
    EXPECT_EQ(capture.Dialogs.Previews.size(), c.preview ? 1u : 0u) << c.name;
  }

  PrintCapture capture;
  TRDprint rd;
  rd.Abrir();
  capture.Dialogs.Choice = {false, "Laser", 2, 0, 0, false};
  EXPECT_FALSE(rd.Setup());
  capture.Dialogs.Choice = {true, "Laser", 2, 0, 0, true};
  EXPECT_TRUE(rd.Setup());
  EXPECT_TRUE(rd.OpcoesPreview.Preview);  // switched on in the dialog
  rd.Imp(1, 1, "x");
  rd.Fechar();
  ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
  EXPECT_EQ(capture.Sink.Jobs[0].PrinterName, "Laser");
  EXPECT_EQ(capture.Sink.Jobs[0].Copies, 2);
}

// The preview offers the job's own set-up where the job shows it: a print
// from the preview goes to the printer and copies chosen there, and the job
// stays one that previews.
TEST(RDprint, ThePreviewsSetupIsTheJobs) {
  for (bool mostra : {true, false}) {
    PrintCapture capture;
    capture.Dialogs.PrintFromPreview = true;
    capture.Dialogs.SetupFromPreview = true;
    capture.Dialogs.Choice = {true, "Laser", 3, 0, 0, false};
    TRDprint rd;
    rd.OpcoesPreview.Preview = true;
    rd.OpcoesPreview.MostrarSETUP = mostra;
    rd.Abrir();
    rd.Imp(1, 1, "x");
    rd.Fechar();
    ASSERT_EQ(capture.Dialogs.Previews.size(), 1u);
    EXPECT_EQ(capture.Dialogs.Previews[0].SetupButton, mostra);
    ASSERT_EQ(capture.Sink.Jobs.size(), 2u);
    EXPECT_EQ(capture.Sink.Jobs[1].Device, "Printer");
    EXPECT_EQ(capture.Sink.Jobs[1].PrinterName, mostra ? "Laser" : "") << mostra;
    EXPECT_EQ(capture.Sink.Jobs[1].Copies, mostra ? 3 : 1) << mostra;
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
  }
}

TEST(RDprint, TextFileAndClosingRules) {
  PrintCapture capture;
  TRDprint rd;
  rd.Fechar();  // closing a job never opened does nothing
  EXPECT_TRUE(capture.Sink.Jobs.empty());
  EXPECT_THROW(rd.Imp(1, 1, "x"), Exception);

  rd.Acentuacao = SemAcento;
  rd.Abrir();
  EXPECT_THROW(rd.Imp(-1, 1, "x"), Exception);
  rd.Imp(1, 1, "Ação");
  std::string path = vorta::test::TempPath("romaneio.txt");
  rd.gerarTXT(path);
  rd.Fechar();  // the text file was the job's output: nothing is printed
  ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
  EXPECT_EQ(capture.Sink.Jobs[0].Device, "TextFile");
  std::stringstream ss;
  ss << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_EQ(ss.str(), "A\xE7\xE3o\r\n");  // Windows-1252 text keeps its accents
  EXPECT_NE(rd.BytesImpressora().find("Acao\r\n"), std::string::npos);  // the printer gets none
  std::remove(path.c_str());

  // A discarded job ends without reaching the printer; its pages stay readable.
  rd.Abrir();
  rd.Imp(2, 3, "meia");
  rd.Descartar();
  EXPECT_FALSE(rd.Aberto());
  rd.Fechar();
  EXPECT_EQ(capture.Sink.Jobs.size(), 1u);
  EXPECT_NE(rd.Texto().find("  meia"), std::string::npos);
}

// A condensed text covers fewer columns on paper than it has characters: in
// the text file the text printed right of it follows it whole, one blank
// after it, instead of landing on its end. Texts that meet on paper read in
// the file as on the page, a later text's blanks covering what was under
// them.
TEST(RDprint, TheTextFileKeepsEachTextOfALineWhole) {
  PrintCapture capture;
  TRDprint rd;
  rd.Abrir();
  rd.ImpF(1, 1, "001  Boi Gordo Normal    131,5 + 132,0 = 263,5", {comp17});
  rd.ImpF(1, 41, "003  Vaca Gorda Normal   104,5 + 105,0 = 209,5", {comp17});
  rd.Imp(2, 1, "OBS:");
  rd.Imp(2, 14, "dois animais");
  rd.Imp(3, 1, "Total Pecas: 00008,0");
  rd.Imp(3, 20, "   908,00  Kg");
  std::string path = vorta::test::TempPath("pesagens.txt");
  rd.gerarTXT(path);
  std::stringstream ss;
  ss << std::ifstream(path, std::ios::binary).rdbuf();
  std::remove(path.c_str());
  EXPECT_EQ(ss.str(),
            "001  Boi Gordo Normal    131,5 + 132,0 = 263,5 "
            "003  Vaca Gorda Normal   104,5 + 105,0 = 209,5\r\n"
            "OBS:         dois animais\r\n"
            "Total Pecas: 00008,   908,00  Kg\r\n");
  EXPECT_EQ(capture.Sink.Jobs.at(0).Text,
            "001  Boi Gordo Normal    131,5 + 132,0 = 263,5 "
            "003  Vaca Gorda Normal   104,5 + 105,0 = 209,5\n"
            "OBS:         dois animais\n"
            "Total Pecas: 00008,   908,00  Kg\n");
  EXPECT_EQ(rd.Texto().substr(rd.Texto().find("Total")), "Total Pecas: 00008,   908,00  Kg\n");
  rd.Fechar();
}

// The customers' forms are wider than the columns their layouts count: a
// text past the last column is printed whole, and the PDF page shrinks to
// hold it; only what falls left of the page is cut.
TEST(RDprint, TextPastTheLastColumnIsKept) {
  PrintCapture capture;
  TRDprint rd;
  rd.TamanhoQteColunas = 10;
  rd.Abrir();
  rd.Imp(1, 8, "CONTINUA...");
  rd.ImpD(2, 3, "12,50");  // would start left of the page
  EXPECT_EQ(rd.Texto(), "       CONTINUA...\n,50\n");
  Document doc = rd.Documento();
  ASSERT_EQ(doc.Pages.size(), 1u);
  rd.Descartar();
}
