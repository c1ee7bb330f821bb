// Printing and previewing CT-e from the console: the manager prints what
// it holds; the others are previewed as conference copies, read back from
// the PDF the preview would print.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/CTeTest.h"
#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "platform/office/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

class DacteCTe : public CTeTest {
 protected:
  DacteCTe() {
    Shell::SetRunner(&shell);
    Shell::SetPrintCommand({"lp"});
  }
  ~DacteCTe() override {
    Shell::SetRunner(nullptr);
    Shell::SetPrintCommand({});
  }
  ShellRecorder shell;

  // The CT-e as the manager holds it once authorised.
  void Autorizado(int id) {
    ColunaCTe(id, "SITUACAO", "'A'");
    Manager::Documento doc;
    doc.Tipo = "cte";
    doc.Chave = ChaveCTe(id);
    doc.Numero = std::to_string(id);
    doc.Serie = "1";
    doc.Situacao = "AUTORIZADA";
    manager.Guarda(doc);
  }
  // The texts of each previewed report, as pdftotext reads its PDF.
  std::vector<std::string> Previews(const std::vector<int>& ids) {
    std::vector<std::string> textos;
    ui.onModal<TF_Preview>(
        [&](TF_Preview& p) {
          textos.push_back(PdfText(RenderPdf(p.ppViewer1->Report()->Generate())));
          p.B_Sair->userClick();
        },
        true);
    CTes(ids, [&](TF_eDoc& f) {
      f.marcarTodos(true);
      f.btnPreview->userClick();
    });
    return textos;
  }
  static int Vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
};

TEST_F(DacteCTe, ConferenciaUmaPaginaPorMotoristaComSeguroECargaDeCadaCTe) {
  NovoCTe(7);
  NovoCTe(8);
  NovoCTe(9);
  Autorizado(9);
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (70, 7, "
      "'PEDRO SEGUNDO', '987.654.321-00')");
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, "
      "NOME_SEGURADORA, NUMERO_APOLICE) VALUES (71, 7, 4, 'SEGURADORA ALFA', 'AP-7'), (81, 8, 0, "
      "'SEGURADORA BETA', 'AP-8')");
  db.exec("UPDATE VORTA_FIS.CTE_CARGA SET QUANTIDADE = 8000 WHERE ID_CTE = 8");
  const std::vector<std::string> textos = Previews({7, 8, 9});
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  // 7 with its two drivers, 8 with one; 9 came from the manager.
  EXPECT_EQ(Vezes(t, "\f"), 3);
  EXPECT_EQ(Vezes(t, "Valor Fiscal"), 3);
  EXPECT_EQ(Vezes(t, "Documento Auxiliar de Conhecimento Transporte Eletrônico"), 3);
  for (const char* pagina : {"1/1", "1/2", "1/3"}) EXPECT_EQ(Vezes(t, pagina), 1) << pagina;
  EXPECT_EQ(Vezes(t, "JOSE DA ESTRADA"), 2);
  EXPECT_EQ(Vezes(t, "PEDRO SEGUNDO"), 1);
  // Each CT-e its own insurer and cargo.
  EXPECT_EQ(Vezes(t, "SEGURADORA ALFA"), 2);
  EXPECT_EQ(Vezes(t, "SEGURADORA BETA"), 1);
  EXPECT_EQ(Vezes(t, "Emitente do CT-e"), 2);
  EXPECT_EQ(Vezes(t, "10000,0000"), 2);
  EXPECT_EQ(Vezes(t, "8000,0000"), 1);
  // The NF-e the CT-e carries, by its key and number.
  EXPECT_EQ(Vezes(t, "CHAVE: 31261211222333000181550010000004561000004568 NF 000000456"), 3);
  EXPECT_EQ(Vezes(t, "TARIFA"), 0);
  EXPECT_EQ(Vezes(t, ChaveCTe(9)), 0);
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(PdfPageCount(shell.Calls[0].back()), 1);
  EXPECT_EQ(manager.Impressoes().size(), 1u);
}

// The manual conhecimento has its own report, with the rate: the
// components over the cargo's tonnes; a paper note shows its number and
// issuer; a CT-e without a driver is not previewed.
TEST_F(DacteCTe, ConhecimentoManualComTarifaENotaEmPapel) {
  NovoCTe(7);
  NovoCTe(8);
  db.exec(
      "INSERT INTO VORTA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) "
      "VALUES (2, 'CONHECIMENTO MANUAL', 1)");
  ColunaCTe(7, "ESPECIE", "'CT'");
  ColunaCTe(7, "ID_CATEGORIA_CTE", "2");
  db.exec("UPDATE VORTA_FIS.CTE_SERVICO_COMPONENTE SET VALOR = 600 WHERE ID_CTE = 7");
  db.exec("UPDATE VORTA_FIS.CTE_CARGA SET QUANTIDADE = 12000 WHERE ID_CTE = 7");
  db.exec(
      "UPDATE VORTA_FIS.CTE_DOCUMENTO SET NFE_CHAVE_ACESSO = NULL, SERIE = '2', "
      "NUMERO_DOCUMENTO = 3344 WHERE ID_CTE = 7");
  db.exec("DELETE FROM VORTA_FIS.CTE_MOTORISTA WHERE ID_CTE = 8");
  const std::vector<std::string> textos = Previews({7, 8});
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  EXPECT_EQ(Vezes(t, "\f"), 1);
  EXPECT_EQ(Vezes(t, "Conhecimento Transporte"), 1);
  EXPECT_EQ(Vezes(t, "CHAVE DE ACESSO"), 0);
  EXPECT_NE(t.find("TARIFA"), std::string::npos);
  EXPECT_NE(t.find("50,00"), std::string::npos);
  EXPECT_NE(t.find("2/3344"), std::string::npos);
  EXPECT_NE(t.find("11222333000181"), std::string::npos);
  EXPECT_EQ(t.find("CHAVE: "), std::string::npos);
  EXPECT_NE(t.find("1/1"), std::string::npos);
}

TEST_F(DacteCTe, ImprimeNoManagerOsAutorizadosEListaOsOutros) {
  NovoCTe(7);
  NovoCTe(8);
  Autorizado(8);
  CTes({7, 8}, [&](TF_eDoc& f) {
    f.marcarTodos(true);
    ui.expectDlg(mtWarning,
                 "Os Documentos 7 não serão impressos pois não se encontram Autorizados, "
                 "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!");
    f.btnImprime->userClick();
  });
  auto impressoes = manager.Impressoes();
  ASSERT_EQ(impressoes.size(), 1u);
  EXPECT_EQ(impressoes[0].Chave, ChaveCTe(8));
  EXPECT_EQ(impressoes[0].Modo, "impressora");
}

}  // namespace
}  // namespace vorta
