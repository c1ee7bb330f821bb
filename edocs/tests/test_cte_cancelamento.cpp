// The follow-ups of an authorised CT-e on the console: cancellation at the
// authority and in the database, the taker's e-mail, the XML export and the
// undo of a trip's invoicing.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/tests/CTeTest.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

class CancelamentoCTe : public CTeTest {
 protected:
  // The ampersand, the equals sign and the semicolon are there on purpose: they would break a
  // request whose fields were joined without escaping, and the first test compares the whole text
  // at both ends.
  static constexpr const char* kJustificativa = "Frete em duplicidade & valor=errado; refazer";

  // Sends the CT-e; they are authorised.
  void Autoriza(const std::vector<int>& ids) {
    CTes(ids, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    // A failed ASSERT leaves this helper but not the test that called it, so further failures may
    // follow; the first one is the one to read.
    for (int id : ids) ASSERT_EQ(ValorCTe(id, "SITUACAO").AsString(), "A");
  }
  // The cast to a reference throws std::bad_cast if the console gives another kind of operations
  // object, so a wrong type stops the test here.
  static TCTeTransmissao& Operacoes(TF_eDoc& f) {
    return dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe));
  }
  // The cancellation dialog answered with `justificativa`.
  static void Dialogo(TF_eDoc& f, std::string justificativa = kJustificativa) {
    // The hook takes the place of the dialog window and runs during the cancel click, after this
    // helper has returned; that is why the text is captured by value. It is set on the operations
    // object of the form passed in, so it has to be set again for every console opened.
    Operacoes(f).DialogoCancelamento = [justificativa](TF_eDoc& c) {
      // The reprint choice already on the form is passed back as it was; the justification is what
      // the tests vary.
      c.dadosCancelamento(justificativa, "Erro", c.Cancelamento.reimprime, 0, 0, true);
    };
  }
  // Looks for a part of a line, so the text around the message may change. An empty log gives
  // false.
  static bool Contem(const std::vector<std::string>& linhas, const std::string& parte) {
    for (const std::string& l : linhas)
      if (l.find(parte) != std::string::npos) return true;
    return false;
  }
};

// The clerk types the justification in the cancellation dialog.
TEST_F(CancelamentoCTe, CanceladoNaAutoridadeEDepoisNoBanco) {
  NovoCTe(7);
  Autoriza({7});
  // Declared outside the callback because the log is read from the form while the console is open
  // and checked afterwards.
  std::vector<std::string> verdes;
  CTes({7}, [&](TF_eDoc& f) {
    // Registered before the click, since the cancel click runs the dialog and goes on when it is
    // closed. This is the test that goes through the real dialog; the others that reach it use the
    // Dialogo hook.
    ui.onModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
      d.MemoJustificativaCancelamento->typeText(kJustificativa);
      d.B_Sair->userClick();
    });
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
    f.btnCancela->userClick();
    verdes = Log(f, clGreen);
  });
  // Asserted before use, because the lines below dereference the result.
  auto doc = manager.Busca(ChaveCTe(7));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Situacao, "CANCELADA");
  // Each typed value travels as a field of its own.
  EXPECT_EQ(doc->JustificativaCancelamento, kJustificativa);
  // One CT-e must give exactly one request; the ASSERT also guards the index used below.
  auto pedido = manager.Requisicoes("cte", "cancela");
  ASSERT_EQ(pedido.size(), 1u);
  EXPECT_EQ(pedido[0].Campos["fuso"], "-03:00");
  EXPECT_EQ(pedido[0].Campos["CNPJ"], "11222333000181");
  EXPECT_EQ(pedido[0].Campos["Grupo"], "1");

  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "C");
  // The protocol is made by the manager, so the row is compared with the manager's document and
  // not with a fixed number.
  EXPECT_EQ(ValorCTe(7, "NUMERO_PROTOCOLO_CANCELAMENTO").AsString(), doc->ProtocoloCancelamento);
  EXPECT_EQ(ValorCTe(7, "JUSTIFICATIVA_CANCELAMENTO").AsString(), kJustificativa);
  EXPECT_EQ(ValorCTe(7, "USUARIO_CANCELAMENTO").AsString(), "VORTA");
  EXPECT_EQ(ValorCTe(7, "DATA_CANCELAMENTO").AsFloat(), kInicio);
  // Finding the closing tag shows that the stored XML reaches the end of the event envelope.
  EXPECT_NE(ValorCTe(7, "XML_CANCELAMENTO").AsString().find("</procEventoCTe>"), std::string::npos);
  EXPECT_TRUE(Contem(verdes, "Cancelamento do CT-e homologado"));
}

TEST_F(CancelamentoCTe, RecusaDaAutoridadeDeixaEmProcessamentoSemNadaDoCancelamento) {
  NovoCTe(7);
  Autoriza({7});
  // The refusal is set by access key and after the sending, so the CT-e is first authorised as
  // usual and just its cancellation fails.
  manager.RecusaCancelamento(ChaveCTe(7), "220", "Rejeição: Prazo de cancelamento superior");
  std::vector<std::string> vermelhas;
  CTes({7}, [&](TF_eDoc& f) {
    Dialogo(f);
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
    // The dialog gives a general text; the authority's own reason is looked for in the red log
    // lines below.
    ui.expectDlg(mtError,
                 "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada "
                 "em vermelho no campo \"Progresso\" !");
    f.btnCancela->userClick();
    vermelhas = Log(f, clRed);
  });
  // The row does not return to 'A' after the refusal: it stays in 'P', while the manager still
  // holds the document as authorised.
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "P");
  EXPECT_TRUE(ValorCTe(7, "DATA_CANCELAMENTO").IsNull());
  EXPECT_TRUE(ValorCTe(7, "JUSTIFICATIVA_CANCELAMENTO").IsNull());
  EXPECT_TRUE(ValorCTe(7, "NUMERO_PROTOCOLO_CANCELAMENTO").IsNull());
  EXPECT_TRUE(Contem(vermelhas, "Rejeição: Prazo de cancelamento superior"));
  EXPECT_EQ(manager.Busca(ChaveCTe(7))->Situacao, "AUTORIZADA");
}

// A partly received title or a manifest still travelling keeps that CT-e;
// the others of the selection are still cancelled.
TEST_F(CancelamentoCTe, TituloRecebidoOuMDFeVivoRecusaAqueleCTeEOsOutrosSeguem) {
  NovoCTe(7);
  NovoCTe(8);
  NovoCTe(9);
  NovoCTe(10);
  Autoriza({7, 8, 9, 10});
  // One cent received out of 1.500,00 is enough to hold the CT-e back; the title need not be
  // settled.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR, VALOR_RECEBIDO) "
      "VALUES (70, 1500, 0.01)");
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_TITULO_RECEBER (ID_CTE, SEQUENCIAL_TITULO_RECEBER) VALUES "
      "(7, 70)");
  // CT-e 9 on an authorised manifest; CT-e 10 only on a cancelled one.
  db.exec("INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (90, 'A'), (91, 'C')");
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE) VALUES "
      "(1, 90, 9), (2, 91, 10)");
  CTes({7, 8, 9, 10}, [&](TF_eDoc& f) {
    // The empty justification leads to the standard text checked at the end of this test.
    Dialogo(f, "");
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
    // One confirmation covers the whole selection, then one warning comes for each refused CT-e:
    // this one for 7, the next for 9. Neither 8 nor 10 brings a warning.
    ui.expectDlg(mtWarning,
                 "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por "
                 "favor cancele a baixa do Titulo se quiser continuar o Cancelamento!");
    ui.expectDlg(mtWarning,
                 "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com "
                 "a situação \"Autorizada\"!");
    f.btnCancela->userClick();
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "A");
  EXPECT_EQ(ValorCTe(8, "SITUACAO").AsString(), "C");
  EXPECT_EQ(ValorCTe(9, "SITUACAO").AsString(), "A");
  EXPECT_EQ(ValorCTe(10, "SITUACAO").AsString(), "C");
  // The refusal comes before the authority is involved, so the manager's document is untouched
  // too.
  EXPECT_EQ(manager.Busca(ChaveCTe(9))->Situacao, "AUTORIZADA");
  // No typed and no stored justification: the standard one.
  EXPECT_EQ(manager.Busca(ChaveCTe(8))->JustificativaCancelamento,
            "Erro na Digitação da Nota Fiscal");
  EXPECT_EQ(ValorCTe(8, "JUSTIFICATIVA_CANCELAMENTO").AsString(),
            "Erro na Digitação da Nota Fiscal");
}

TEST_F(CancelamentoCTe, SelecaoComCTeNaoAutorizadoERecusadaPeloNumero) {
  NovoCTe(7);
  NovoCTe(8);
  Autoriza({7});
  // The value is SQL text, hence the quotes inside the string. CT-e 8 was never sent; its state is
  // written straight to the row.
  ColunaCTe(8, "SITUACAO", "'C'");
  CTes({7, 8}, [&](TF_eDoc& f) {
    f.marcarTodos(true);
    // No confirmation is expected here: the selection is refused as a whole and the message names
    // just the number at fault.
    ui.expectDlg(mtWarning,
                 "Não é permitido o cancelamento da(s) CTe(s) 8 pois somente é permitido o "
                 "cancelamento de CTe Autorizadas! ");
    f.btnCancela->userClick();
  });
  // CT-e 7 could have been cancelled alone, but one unsuitable CT-e in the selection keeps it from
  // being sent as well.
  EXPECT_TRUE(manager.Requisicoes("cte", "cancela").empty());
}

TEST_F(CancelamentoCTe, EmitidoForaDoSistemaCancelaSoNoBanco) {
  NovoCTe(7);
  Autoriza({7});
  // Done after the sending, so the manager does hold an authorised document. That it is still
  // authorised at the end shows that the cancellation stayed in the database.
  db.exec("UPDATE VORTA_FIS.CATEGORIA_CTE SET DOCUMENTO_EMITIDO_FORA_SISTEMA = 1");
  CTes({7}, [&](TF_eDoc& f) {
    Dialogo(f);
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
    f.btnCancela->userClick();
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "C");
  EXPECT_TRUE(manager.Requisicoes("cte", "cancela").empty());
  EXPECT_EQ(manager.Busca(ChaveCTe(7))->Situacao, "AUTORIZADA");
}

TEST_F(CancelamentoCTe, EmailParaCadaEnderecoDoTomador) {
  NovoCTe(7);
  NovoCTe(8);
  Autoriza({7, 8});
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (2, 100, 'FA', 'compras@boibom.com.br')");
  // CT-e 8's taker is a role the CT-e does not know: nobody to mail.
  ColunaCTe(8, "TOMADOR_PAPEL", "9");
  std::vector<std::string> verdes, vermelhas;
  CTes({7, 8}, [&](TF_eDoc& f) {
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja reenviar o email da CTe?").reply(mrYes);
    f.btnReenviaEmail->userClick();
    verdes = Log(f, clGreen);
    vermelhas = Log(f, clRed);
  });
  auto pedidos = manager.Requisicoes("cte", "email");
  // Both requests belong to CT-e 7, one for each address of its taker; CT-e 8 makes none.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Campos["EmailDestinatario"], "compras@boibom.com.br");
  EXPECT_EQ(pedidos[1].Campos["EmailDestinatario"], "fiscal@boibom.com.br");
  EXPECT_EQ(pedidos[0].Campos["Assunto"], "Envio de Conhecimento Transporte Eletrônico CT-e: 7");
  // The success line names the taker and not the address, so two sendings give two equal lines.
  EXPECT_EQ(verdes, (std::vector<std::string>{
                        "Email enviado com sucesso! CTe: 7 ! Destinatário :ACOUGUE BOI BOM LTDA",
                        "Email enviado com sucesso! CTe: 7 ! Destinatário :ACOUGUE BOI BOM LTDA"}));
  // The name after the colon is blank because the role leads to no entity.
  EXPECT_EQ(vermelhas,
            (std::vector<std::string>{"Não existe email cadastrado para destinatário: , cte :8"}));
}

TEST_F(CancelamentoCTe, ExportaOXmlComoRecebidoNaPastaEscolhida) {
  NovoCTe(7);
  Autoriza({7});
  // The process number in the folder's name keeps test runs going on at the same time from sharing
  // files.
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("cte_xml_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  CTes({7}, [&](TF_eDoc& f) {
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Exportar o XML?").reply(mrYes);
    ui.expectFileDialog("Selecione a pasta").file(pasta.string());
    f.btnExportaXML->userClick();
    EXPECT_EQ(Log(f, clGreen),
              (std::vector<std::string>{"Xml gerado com Sucesso no caminho: " + pasta.string()}));
  });
  std::ifstream arquivo(pasta / (ChaveCTe(7) + ".xml"));
  std::stringstream texto;
  texto << arquivo.rdbuf();
  // With a start position of 0, rfind can match just at the beginning, so this is a "starts with"
  // check. A missing or empty file fails it as well.
  EXPECT_EQ(texto.str().rfind("<?xml", 0), 0u);
  EXPECT_NE(texto.str().find("<chCTe>" + ChaveCTe(7) + "</chCTe>"), std::string::npos);
  // Reached even when a check above has failed, because EXPECT does not leave the test.
  std::filesystem::remove_all(pasta);
}

TEST_F(CancelamentoCTe, DesfazerManifestacaoReabreOsCTeDaViagem) {
  NovoCTe(7);
  NovoCTe(8);
  db.exec("INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (30, 7)");
  db.exec("INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (31, 8)");
  // The trip page is opened on the global F_eDoc, so an earlier console is freed before a fresh
  // one takes its place.
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  // This only registers the handler; it runs when gerenciarViagem shows the form below, and Close
  // then lets that call return.
  ui.onModal<TF_eDoc>([&](TF_eDoc& f) {
    EXPECT_EQ(f.Q_Viagem->RecordCount(), 1);
    ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?")
        .reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!");
    Operacoes(f).btnDesfazerFaturamentoCTe->userClick();
    f.Close();
  });
  // List 14 carries the chosen trips to the console. It is cleared first so that trips left from
  // earlier use do not join in, and filled before gerenciarViagem reads it.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(30));
  F_eDoc->gerenciarViagem();
  EXPECT_EQ(ValorCTe(7, "FECHADO").AsInteger(), 0);
  // CT-e 8 belongs to trip 31, which was not chosen, so it stays closed.
  EXPECT_EQ(ValorCTe(8, "FECHADO").AsInteger(), 1);
}

// The trip page edits the general observations of CT-e still in entry, in
// every CT-e ticked once the clerk confirms.
TEST_F(CancelamentoCTe, ObservacoesDosCTeDaViagemSoEmDigitacao) {
  NovoCTe(7);
  NovoCTe(8);
  NovoCTe(9);
  ColunaCTe(9, "SITUACAO", "'A'");
  // The trip number is the CT-e's plus 30: 7, 8 and 9 go on trips 37, 38 and 39.
  for (int id : {7, 8, 9})
    db.exec("INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (:ID + 30, :ID)",
            {{"ID", Variant(id)}});
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  ui.onModal<TF_eDoc>([&](TF_eDoc& f) {
    TButton* observacoes = Operacoes(f).btnObservacoesViagem;
    f.marcarTodos(false);
    ui.expectDlg(mtWarning, "Selecione um conhecimento para prosseguir!");
    observacoes->userClick();
    // Now CT-e 9, already authorised, is ticked too, and it alone makes the console refuse the
    // edit for the three.
    f.marcarTodos(true);
    ui.expectDlg(mtWarning,
                 "Somente é permitido alterar observações de conhecimento de transporte em "
                 "digitaçao!");
    observacoes->userClick();
    // Unticks just CT-e 9 through the data set, leaving 7 and 8, which are still in entry.
    f.Q_Viagem->Locate("ID_CTE", Variant(9));
    f.Q_Viagem->Edit();
    f.Q_Viagem->FieldByName("SEL")->SetValue(Variant(0));
    f.Q_Viagem->Post();
    // Registered just before the third click, because the first two end in a warning and open no
    // dialog.
    ui.onModal<TF_eDocObservacao>([&](TF_eDocObservacao& d) {
      d.DBMemo1->typeText("ENTREGA NA DOCA 3");
      // Asked because two CT-e are still ticked; the text goes to both after the yes.
      ui.expectBox(
            "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas "
            "CTe´s selecionadas.\rCofirma a operação?")
          .withCaption("Atenção")
          .reply(IDYES);
      d.B_Grava->userClick();
    });
    observacoes->userClick();
    f.Close();
  });
  LimpaClausulaIn(14);
  for (int viagem : {37, 38, 39}) InsereClausulaIn(14, Variant(viagem));
  F_eDoc->gerenciarViagem();
  for (int id : {7, 8})
    EXPECT_EQ(ValorCTe(id, "OBSERVACOES_GERAIS").AsString(), "ENTREGA NA DOCA 3") << id;
  EXPECT_TRUE(ValorCTe(9, "OBSERVACOES_GERAIS").IsNull());
}

}  // namespace
}  // namespace vorta
