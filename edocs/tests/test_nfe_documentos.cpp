// "Documentos" of the console: which documents of the selected notes are
// printed, in which order, and where the receivables' screens take over.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/U_Preview.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Preview.h"

namespace vorta {

namespace {

class DocumentosNFe : public EdocsTest {
 protected:
  // Duplicatas: the fixture's charge kind becomes the duplicata kind.
  void PagasPorDuplicata() { db.exec("UPDATE VORTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CA'"); }
  std::vector<int> Autorizadas(int numero) {
    std::vector<int> notas = Fatura(numero);
    Romaneio(numero, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    return notas;
  }
  // A credit voucher waiting on the note, and an older note of the same
  // client whose stub has not come back.
  void VoucherECanhotoPendentes(int nota) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, "
        "VALOR_TOTAL, VOUCHER_UTILIZADO, ID_NOTA_FISCAL) VALUES (70, 7001, '2', 125.5, 0, :N)",
        {{"N", Variant(nota)}});
    db.exec(
        "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
        "SEQUENCIAL_PEDIDO, OPCAO_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA) VALUES (5, 101, 'C', 70)");
    ParametroVendas("IMPRIME_CANHOTO_PENDENTE_FAT", "1");
    ParametroVendas("CANHOTO_PENDENTE_DIAS", "5");
    Fatura(9);
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET DATA_EMISSAO = DATA_EMISSAO - 10 WHERE "
        "SEQUENCIAL_ROMANEIO = 9");
  }
  // Presses "Documentos" on all the notes; answers the reports previewed,
  // by their names, with their rows.
  std::vector<std::string> Previstos(TF_eDoc& f) {
    previstos_.clear();
    f.btnSelecionarTodos->userClick();
    f.btnDocumentos->userClick();
    return previstos_;
  }

 private:
  void SetUp() override {
    EdocsTest::SetUp();
    ui.onModal<TF_Preview>(
        [this](TF_Preview& p) {
          TBandedReport* r = p.ppViewer1->Report();
          auto* linhas = dynamic_cast<TDataSetPipeline*>(r->DataPipeline);
          previstos_.push_back(r->Name + ":" +
                               IntToStr(linhas ? linhas->DataSet().RecordCount() : -1));
          p.B_Sair->userClick();
        },
        true);
  }
  std::vector<std::string> previstos_;
};

// A refused selection prints nothing, not even its duplicatas (whose
// layout here always answers with its error).
TEST_F(DocumentosNFe, OnlyAuthorisedAndContingencyNotesHaveDocuments) {
  PagasPorDuplicata();
  db.exec(
      "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = 'EX_EDOC_IMPRESSAO_DUPLICATA_RUSMELO'");
  struct Caso {
    const char* nome;
    const char* situacao;
    int forma;
    bool recusada;
  } casos[] = {{"autorizada", "A", 1, false},
               {"FS-DA em digitação", "D", 5, false},
               {"normal em digitação", "D", 1, true},
               {"normal em processamento", "P", 1, true}};
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<int> notas = Fatura(++numero);
    db.exec(
        "UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = :S, FORMA_EMISSAO = :F WHERE "
        "ID_NOTA_FISCAL = :ID",
        {{"S", Variant(caso.situacao)}, {"F", Variant(caso.forma)}, {"ID", Variant(notas[0])}});
    Romaneio(numero, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      if (!caso.recusada)
        ui.expectDlg(mtError, "Não foi possível executar a impressão da(s) duplicata(s)!");
      else
        ui.expectDlg(mtWarning,
                     "Não é permitido a impressão dos Documentos da(s) nota(s) " +
                         IntToStr(numero) +
                         " pois somente é permitido a impressão de Documentos de notas fiscais "
                         "Autorizadas ou Emitidas em Contingência! ");
      f.btnDocumentos->userClick();
      EXPECT_TRUE(f.btnDocumentos->Enabled());
    });
  }
  int duplicatas = 0;
  for (const DialogRecord& d : ui.log())
    duplicatas += d.text == "Não foi possível executar a impressão da(s) duplicata(s)!";
  EXPECT_EQ(duplicatas, 2);
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnDesmarcarTodos->userClick();
    ui.expectDlg(mtWarning, "Atenção! Selecione uma nota para prosseguir! ");
    f.btnDocumentos->userClick();
  });
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE IN (7, 8, 9)"), 0);
}

// The duplicata layout the configuration names decides the duplicatas; the
// voucher and the pending stubs follow unless the layout is unknown.
TEST_F(DocumentosNFe, TheDuplicataLayoutAndWhatFollowsIt) {
  PagasPorDuplicata();
  std::vector<int> notas = Autorizadas(1);
  VoucherECanhotoPendentes(notas[0]);
  struct Caso {
    const char* layout;
    std::vector<std::string> previstos;
    const char* erro;  // the error dialog's text, when one stops the run
  } casos[] = {
      {"", {"ppVoucher:1", "ppRelatorio:1"}, nullptr},
      {"padrao", {"ppRpDuplicata:1", "ppVoucher:1", "ppRelatorio:1"}, nullptr},
      {"ex_edoc_impressao_duplicata_ulvenor", {"ppVoucher:1", "ppRelatorio:1"}, nullptr},
      {"LAYOUT_X", {}, nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.layout);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = :L", {{"L", Variant(caso.layout)}});
    Romaneio(1, [&](TF_eDoc& f) {
      if (std::string(caso.layout) == "ex_edoc_impressao_duplicata_ulvenor")
        ui.expectDlg(mtError, "Não foi possível executar a impressão da(s) duplicata(s)!");
      if (std::string(caso.layout) == "LAYOUT_X")
        ui.expectDlg(mtWarning,
                     "Layout de Duplicata (LAYOUT_X) não homologado para o eDoc! Verifique os "
                     "parametros de configuração do sistema.");
      EXPECT_EQ(Previstos(f), caso.previstos);
      EXPECT_TRUE(f.btnEnvia->Enabled());
    });
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), caso.erro ? 1u : 0u);
    if (caso.erro) {
      EXPECT_NE(erros[0].Shown.find(caso.erro), std::string::npos) << erros[0].Shown;
    }
    EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE IN (7, 8, 9)"), 0);
  }
}

// The notes' stored boletos print again with the documents, unless the
// titles are settled already.
TEST_F(DocumentosNFe, SettledTitlesAreNotReprintedHere) {
  std::vector<int> notas = Autorizadas(1);
  VoucherECanhotoPendentes(notas[0]);
  shell.Calls.clear();
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_EQ(Previstos(f), (std::vector<std::string>{"ppVoucher:1", "ppRelatorio:1"}));
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 1);
  ASSERT_EQ(Impressos().size(), 1u);
  EXPECT_NE(Impressos()[0].find("Merge.pdf"), std::string::npos);

  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATA_EMISSAO");
  shell.Calls.clear();
  Romaneio(1, [&](TF_eDoc& f) {
    ui.expectDlg(
        mtWarning,
        "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
        "direto no programa de Títulos a Receber.");
    EXPECT_EQ(Previstos(f), (std::vector<std::string>{"ppVoucher:1", "ppRelatorio:1"}));
  });
  EXPECT_TRUE(Impressos().empty());
}

}  // namespace

}  // namespace vorta
