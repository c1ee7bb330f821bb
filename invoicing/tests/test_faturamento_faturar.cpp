// Invoicing a romaneio from the invoicing screen: the checks before it, the
// one transaction around the packages and what follows them, and the hooks
// (order-export files, reclassification webhook, audit line).
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "edocs/lookups/U_FaturamentoConsultaClienteSefaz.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Library.h"
#include "integrations/standin/ParesIntegracao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_VerificaPeso.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

using namespace vorta;

namespace {

// A customer's order-export routine, as a configuration would name one:
// "PEDIDO_<order>.txt" in DIRETORIO, one header line and one line per item of
// the order's outgoing notes, written whole or not at all.
void ExportaPedidoTexto(TQuery* Dados) {
  const std::string pasta = Dados->FieldByName("DIRETORIO")->AsString();
  const Variant pedido = Dados->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  const std::string destino =
      PathInside(pasta, "PEDIDO_" + FloatToStr(pedido.AsFloat()) + ".txt", true);
  std::string texto = "PEDIDO;" + FloatToStr(pedido.AsFloat()) + ";" +
                      Dados->FieldByName("CODIGO_EMPRESA")->AsString() + ";" +
                      Dados->FieldByName("SITUACAO_NOTA")->AsString() + "\r\n";
  auto itens = AbreQuery(
      "SELECT NS.NOTA_SAIDA, IT.SEQUENCIAL_PRODUTO, IT.QUANTIDADE, IT.PESO, IT.VALOR_TOTAL\n"
      "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ITEM_SAIDA_PRODUTO IT\n"
      " WHERE IT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND NS.SEQUENCIAL_PEDIDO = :PEDIDO\n"
      " ORDER BY NS.NOTA_SAIDA, IT.ID_ITEM_SAIDA_PRODUTO",
      {{"PEDIDO", pedido}});
  for (itens->First(); !itens->Eof(); itens->Next()) {
    texto += "ITEM";
    for (const char* campo :
         {"NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "QUANTIDADE", "PESO", "VALOR_TOTAL"})
      texto += ";" + itens->FieldByName(campo)->AsString();
    texto += "\r\n";
  }
  // Written beside the target and renamed over it, so that whoever collects
  // the files never reads half of one.
  const std::string provisorio = destino + ".parcial";
  WriteFileText(provisorio, texto);
  std::error_code erro;
  std::filesystem::rename(provisorio, destino, erro);
  if (erro) {
    DeleteFile(provisorio);
    throw Exception("Não foi possível gravar o arquivo " + destino + ": " + erro.message());
  }
  if (Dados->FieldByName("GERA_LOG")->AsInteger() == 1)
    GravaLogAuditoria(
        "Arquivo de exportação do pedido " + FloatToStr(pedido.AsFloat()) + " gerado em " + destino,
        "Insert", "F_Faturamento");
}

using Estado = InvoicingTest::Estado;

class Faturar : public InvoicingTest {
 protected:
  Faturar() {
    // Prices, so that notes and titles carry values.
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1");
  }
  // Lists every state, so that a romaneio stays visible once invoiced.
  TF_Faturamento& AbreTodos() {
    TF_Faturamento& f = Abre();
    for (TCheckBox* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
      if (!c->Checked()) c->userClick();
    return f;
  }
  void Fatura(TF_Faturamento& f, int romaneio) {
    Marca(f.grdRomaneioDBTableView1, romaneio);
    f.b_faturar->userClick();
  }
  void ConfirmaEConclui() {
    ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
  }
  int Conta(const std::string& sql, int valor) {
    return static_cast<int>(db.value(sql, {{"V", Variant(valor)}}).AsFloat());
  }
  int NotasDoPedido(int pedido) {
    return Conta("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :V", pedido);
  }
  int Notas(int romaneio) {
    return Conta("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :V",
                 romaneio);
  }
  std::string SituacaoPedido(int pedido) {
    return db
        .value("SELECT SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :V",
               {{"V", Variant(pedido)}})
        .AsString();
  }
  std::string EstadoListado(TF_Faturamento& f, int romaneio) {
    f.b_executaClick(nullptr);
    if (!f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return "?";
    return f.Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString();
  }
};

TEST_F(Faturar, InvoicesTheTickedRomaneioIntoNotesAndTitles) {
  // A slaughterhouse invoices its group child by child with the billing
  // date; another branch makes one call for the romaneio.
  struct Caso {
    int empresa;
    bool grupo;
  };
  for (Caso c : {Caso{1, true}, Caso{2, false}}) {
    SCOPED_TRACE(c.empresa);
    int mestre = 500 + c.empresa * 10;
    Romaneio(mestre, Estado::Apto, kHoje + 10.0 / 24, c.empresa);
    Romaneio(mestre + 1, Estado::Apto, kHoje + 10.0 / 24, c.empresa);
    db.exec(
        "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = :M WHERE "
        "SEQUENCIAL_ROMANEIO = :F",
        {{"M", Variant(mestre)}, {"F", Variant(mestre + 1)}});
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:E); END;", {{"E", Variant(c.empresa)}});
    TF_Faturamento& f = AbreTodos();
    ASSERT_EQ(EstadoListado(f, mestre), "A");
    ConfirmaEConclui();
    Fatura(f, mestre);
    EXPECT_EQ(NotasDoPedido(mestre * 10), 1);
    EXPECT_EQ(NotasDoPedido((mestre + 1) * 10), 1);
    EXPECT_EQ(SituacaoPedido(mestre * 10), "F");
    EXPECT_EQ(SituacaoPedido((mestre + 1) * 10), "F");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, "
                    "VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = "
                    "RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_PEDIDO IN (:V, :V + 10)",
                    mestre * 10),
              2);
    EXPECT_EQ(EstadoListado(f, mestre), "F");
    EXPECT_FALSE(f.LblMensagem->Visible());
    f.Free();
    F_Faturamento = nullptr;
  }
}

TEST_F(Faturar, WithoutABillingDateOnTheScreenNotesTakeTheDatabasesOne) {
  Romaneio(520, Estado::Apto);  // a slaughterhouse's: the date goes to the package
  TF_Faturamento& f = AbreTodos();
  f.RuzaviDateTimeEdit3->SetText("");
  ConfirmaEConclui();
  Fatura(f, 520);
  EXPECT_EQ(db.value("SELECT DATA_SAIDA FROM VORTA_MAT.NOTA_SAIDA").AsFloat(), kHoje);
}

TEST_F(Faturar, ChecksRefuseWithTheirMessageAndWriteNothing) {
  Romaneio(701, Estado::Apto);
  Romaneio(702, Estado::Pendente);
  Romaneio(703, Estado::Apto);  // exit time "0"
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET HORARIO_SAIDA = ' 0 ' WHERE SEQUENCIAL_ROMANEIO = 703");
  Romaneio(704, Estado::Apto);  // export without the remittance's exit time
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET HORARIO_SAIDA = '08:00', EXPORTACAO = 1 WHERE "
      "SEQUENCIAL_ROMANEIO = 704");
  Romaneio(705, Estado::Apto);  // every order still pending
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'E' WHERE SEQUENCIAL_PEDIDO = 7050");
  Romaneio(706, Estado::Apto);  // weighed without gross weight
  db.exec("INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, DATA_CRIACAO, PESO_BRUTO) VALUES (77, :D, 0)",
          {{"D", Variant(TDateTime(kHoje - 1))}});
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_PESAGEM = 77 WHERE SEQUENCIAL_ROMANEIO = 706");
  // Exported meat whose weighed quantity is 100 kg: 707 declares 90 kg for
  // export, 708 did not weigh it box by box.
  ProdutoCarne();
  for (int r : {707, 708}) {
    Romaneio(r, Estado::Apto);
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, QUANTIDADE_PESO = 100, "
        "MODO_EMBARQUE = :M WHERE SEQUENCIAL_PEDIDO = :P",
        {{"M", Variant(r == 707 ? "B" : "")}, {"P", Variant(r * 10)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
        "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA) VALUES (:P, :P, 90)",
        {{"P", Variant(r * 10)}});
  }
  Romaneio(709, Estado::Apto);  // own freight without its value
  Romaneio(710, Estado::Apto);  // freight never closed
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 0, FRETE = DECODE("
      "SEQUENCIAL_ROMANEIO, 709, 'E', NULL) WHERE SEQUENCIAL_ROMANEIO IN (709, 710)");
  Romaneio(711, Estado::Apto);  // to be distributed, but nothing was
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 711");
  Romaneio(712, Estado::Apto);  // its category wants the truck weighed
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
      "OBRIGA_CONFERENCIA_PESAGEM, CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (7, 1, 0)");
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 7 WHERE SEQUENCIAL_PEDIDO = "
      "7120");
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET HORARIO_SAIDA = '08:00' WHERE SEQUENCIAL_ROMANEIO IN (701, "
      "702, 705, 706, 707, 708, 709, 710, 711, 712)");
  Parametro("HORA_SAIDA_FATURAMENTO", "1");
  Parametro("FECHAMENTO_FRETE_FATURAMENTO", "1");
  Parametro("DISTRIBUICAO_VAZODAZO", "'A'");
  TF_Faturamento& f = AbreTodos();

  struct Caso {
    std::vector<int> marcados;
    TMsgDlgType tipo;
    const char* mensagem;
    bool simples = false;  // a plain message, not a typed dialog
  };
  const Caso casos[] = {
      {{}, mtWarning, "Não foi selecionado um romaneio para gerar as notas fiscais."},
      {{701, 702},
       mtWarning,
       "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."},
      {{702}, mtWarning, "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."},
      {{703},
       mtWarning,
       "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."},
      {{704},
       mtWarning,
       "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes "
       "de faturar\"."},
      {{705},
       mtWarning,
       "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
       "necessário que haja pelo menos um pedido Aprovado."},
      {{706},
       mtWarning,
       "ATENÇÃO! A Pesagem número 77 do dia 14/03/2024 não possui \"Peso Bruto\" informado!"},
      {{707},
       mtWarning,
       "ATENÇÃO! O produto: CARNE, possui a quantidade a faturar de ( 100 ) e a quantidade "
       "exportada de ( 90 ) !"},
      {{708}, mtWarning, "ATENÇÃO! Produto : CARNE, não encontrato para o Faturamento!"},
      {{709}, mtWarning, "ATENÇÃO! Valor do Frete não informado no Romaneio."},
      {{710},
       mtWarning,
       "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
       "faturamento do Romaneio: 710"},
      {{711}, mtWarning, "É necessário fazer a distribuição! ", true},
      {{712},
       mtError,
       "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a "
       "pesagem para continuar com o faturamento!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    for (int r : c.marcados) Marca(f.grdRomaneioDBTableView1, r);
    if (c.simples)
      ui.expectMessage(c.mensagem);
    else
      ui.expectDlg(c.tipo, c.mensagem).reply(mrOk);
    f.b_faturar->userClick();
    ui.verifyAllConsumed();
    f.b_executaClick(nullptr);  // a new search clears the ticks
  }
  // The clerk declining the confirmation invoices nothing either.
  Marca(f.grdRomaneioDBTableView1, 701);
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrNo);
  f.b_faturar->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 0);
  EXPECT_EQ(SituacaoPedido(7010), "A");
  EXPECT_EQ(EstadoListado(f, 701), "A");
}

TEST_F(Faturar, AContainerInvoicedInAdvanceOrTheOrderDialogTakeOverTheInvoice) {
  // 721 ships a container invoiced in advance by note 50 (not yet used).
  Romaneio(721, Estado::Apto);
  db.exec(
      "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, "
      "FATURAMENTO_ANTECIPADO) VALUES (1, 7210, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) "
      "VALUES (50, 5000, 1)");
  TF_Faturamento& f = AbreTodos();
  // Confirmed without a note: refused, and nothing is asked further.
  ui.onModal<TF_FaturamentoAntecipadoContainer>(
      [](TF_FaturamentoAntecipadoContainer& d) { d.SetModalResult(mrOk); });
  ui.expectDlg(mtError,
               "ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.");
  Fatura(f, 721);
  ui.verifyAllConsumed();
  EXPECT_EQ(SituacaoPedido(7210), "A");
  ui.onModal<TF_FaturamentoAntecipadoContainer>([](TF_FaturamentoAntecipadoContainer& d) {
    d.SequencialNotaFiscalAntecipada = 50;
    d.SetModalResult(mrOk);
  });
  Fatura(f, 721);
  EXPECT_EQ(SituacaoPedido(7210), "F");
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM VORTA_MAT.NOTA_SAIDA").AsInteger(),
            7210);
  EXPECT_EQ(F_FaturamentoAntecipadoContainer, nullptr);

  // Invoicing by orders: only the dialog's "&Faturar" invoices.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET FORMA_FATURAMENTO = 'P'");
  Romaneio(722, Estado::Apto);
  f.b_executaClick(nullptr);
  ui.onModal<TF_Faturamento_Consulta_Pedidos>([](TF_Faturamento_Consulta_Pedidos& d) {
    EXPECT_EQ(d.Q_Pedidos->RecordCount(), 1);
    d.B_Sair->userClick();
  });
  Fatura(f, 722);
  EXPECT_EQ(SituacaoPedido(7220), "A");
  ui.onModal<TF_Faturamento_Consulta_Pedidos>(
      [](TF_Faturamento_Consulta_Pedidos& d) { d.B_Faturar->userClick(); });
  ConfirmaEConclui();
  Fatura(f, 722);
  EXPECT_EQ(SituacaoPedido(7220), "F");
  EXPECT_EQ(F_Faturamento_Consulta_Pedidos, nullptr);
}

// The list's automatic search may reopen it while the order dialog is up:
// the dialog invoices the romaneio whose orders it shows, never the row the
// reopened list happens to stand on, and nothing once that romaneio is no
// longer there to invoice.
TEST_F(Faturar, TheOrderDialogInvoicesOnlyItsOwnRomaneio) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET FORMA_FATURAMENTO = 'P'");
  Romaneio(724, Estado::Apto);
  Romaneio(725, Estado::Apto);
  TF_Faturamento& f = AbreTodos();
  ui.onModal<TF_Faturamento_Consulta_Pedidos>([&](TF_Faturamento_Consulta_Pedidos& d) {
    // Another clerk moves romaneio 724 out of the period; the timer fires.
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET DATA = DATA - 400 WHERE SEQUENCIAL_ROMANEIO = 724");
    f.Timer1->OnTimer(f.Timer1);
    ASSERT_FALSE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(724)));
    ui.expectDlg(mtWarning,
                 "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
    d.B_Faturar->userClick();
    d.B_Sair->userClick();
  });
  Fatura(f, 724);
  EXPECT_EQ(SituacaoPedido(7240), "A");
  EXPECT_EQ(SituacaoPedido(7250), "A");
  EXPECT_EQ(Notas(725), 0);
}

TEST_F(Faturar, DistributingByLotsAfterwardsIsOfferedInsideTheInvoice) {
  // A slaughterhouse's romaneio marked for distribution, which is not automatic.
  for (int r : {741, 742}) {
    Romaneio(r, Estado::Apto);
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = :R",
            {{"R", Variant(r)}});
  }
  TF_Faturamento& f = AbreTodos();
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  ui.expectDlg(mtConfirmation, "Deseja distribuir?").reply(mrNo);
  ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
  Fatura(f, 741);
  EXPECT_FALSE(f.distribuido);
  EXPECT_EQ(SituacaoPedido(7410), "F");
  // Yes: the notes are generated from lots inside the invoice, which is
  // kept once the screen is left with a note per order.
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  ui.expectDlg(mtConfirmation, "Deseja distribuir?").reply(mrYes);
  ui.onModal<TF_Gera_Nota_Saida>([](TF_Gera_Nota_Saida& g) { g.B_Sair->userClick(); });
  ui.expectBox("Deseja Sair?").reply(IDYES);
  ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
  Fatura(f, 742);
  EXPECT_TRUE(f.distribuido);
  EXPECT_EQ(SituacaoPedido(7420), "F");
  EXPECT_EQ(Notas(742), 1);
  EXPECT_FALSE(f.Q_Romaneio->Database()->InTransaction());
}

TEST_F(Faturar, BlockedClientAtSefazStopsInvoicingBeforeAnythingIsWritten) {
  Romaneio(731, Estado::Apto);
  db.exec("INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (8)");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 8");
  // A client blocked by an earlier check is refused without asking the registry.
  const std::string cliente =
      db.exec("SELECT CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7310")
          .Rows.at(0)
          .at(0)
          .AsString();
  db.exec("UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'J' WHERE CODIGO_CLIENTE = " + cliente);
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
      "CODIGO_CLIENTE, DATA, TIPO) VALUES (1, " +
      cliente + ", SYSDATE, 'B')");
  TF_Faturamento& f = AbreTodos();
  ui.onModal<TF_FaturamentoConsultaClienteSefaz>(
      [](TF_FaturamentoConsultaClienteSefaz& c) { c.Close(); });
  ui.expectDlg(mtError,
               "OPERAÇÃO NÃO PERMITIDA! O Romaneio (731) possui Cliente(s) "
               "Bloqueado(s). \r" +
                   cliente);
  Fatura(f, 731);
  EXPECT_EQ(SituacaoPedido(7310), "A");
}

// Run inside a transaction its caller opened (a script, another screen),
// the invoice joins it: nothing is committed behind the caller's back, and
// the caller's rollback takes the notes back.
TEST_F(Faturar, InsideACallersTransactionTheInvoiceStaysTheCallersToCommit) {
  Romaneio(532, Estado::Apto);
  TF_Faturamento& f = AbreTodos();
  TDatabase& banco = *DataModule_Library->Database1;
  banco.StartTransaction();
  ConfirmaEConclui();
  Fatura(f, 532);
  EXPECT_TRUE(banco.InTransaction());
  EXPECT_EQ(Notas(532), 1);
  banco.Rollback();
  EXPECT_EQ(Notas(532), 0);
  EXPECT_EQ(SituacaoPedido(5320), "A");
}

// A romaneio drawing goods from a product current account, with boletos,
// an automatic MDF-e and the webhook registered.
class Webhook : public Faturar {
 protected:
  Webhook() {
    Romaneio(601, Estado::Apto);
    ProdutoCarne();
    db.exec(
        "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
        "SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (3, 9, 10)");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, SEQ_CONTA_CORRENTE_ENTRADA = 3, "
        "VALOR_UNITARIO = 20 WHERE SEQUENCIAL_PEDIDO = 6010");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_MATERIAL) VALUES (8, 8, 'CARNE COM OSSO', 90)");
    // The lot was packed as another product than the account's: the
    // invoice reclassifies it.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 6010, 8, 5, 12.5)");
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET DATA_EMISSAO = DATE '2024-03-15' WHERE "
        "SEQUENCIAL_ROMANEIO = 601");
    SessaoParaConexoesProprias();
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :URL, 'vorta', 'segredo-webhooks')",
        {{"URL", Variant(pares.Url("/webhooks"))}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (1, 1, 'Reclassificacao')");
    // The order goes to boletos on an account homologated for them, so the
    // invoice writes the boletos' digitable lines for the note print.
    Parametro("INCLUIR_LINHA_DIGITAVEL_DANFE", "1");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, CODIGO_CARTEIRA) "
        "VALUES (2, 'CO', '17')");
    db.exec(
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "NUMERO_CONTA, DIGITO, CODIGO_EMPRESA_BANCO) VALUES (4, 1, '4567', '8', '1234567')");
    db.exec(
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE, "
        "ID_ESPECIE_COBRANCA, CODIGO_EMPRESA) VALUES (4, 2, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
        "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 2, 4, 1)");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 6010");
    // The company's own carrier issues MDF-e at invoicing.
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, "
        "GERA_MDFE_AUTOMATICO) VALUES (6, 'FROTA PROPRIA', '11111111000111', 1)");
    // A hand-over list another screen left behind.
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 123)");
  }
  void TearDown() override {
    EXPECT_THAT(pares.Servidor().Problemas(), ::testing::IsEmpty());
    Faturar::TearDown();
  }
  std::vector<pares::Requisicao> Posts() {
    return pares.Servidor().Recebidas("/webhooks/Reclassificacao");
  }
  pares::ParesIntegracao pares;
};

TEST_F(Webhook, PostedWithTheInvoice) {
  TF_Faturamento& f = AbreTodos();
  ConfirmaEConclui();
  Fatura(f, 601);
  ASSERT_EQ(Posts().size(), 1u);
  const auto documento = nlohmann::json::parse(Posts()[0].Corpo);
  EXPECT_EQ(documento["operacao"], "insert");
  EXPECT_EQ(documento["id_integracao"], 601);
  EXPECT_EQ(documento["dados"]["documento"], "ROM601");
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "CHAVE = '601' AND RESOLVE_INTEGRACAO = 0"), 1);
  EXPECT_EQ(Notas(601), 1);
  EXPECT_EQ(db.count("VORTA_FIS.MDFE"), 1);
  // The boletos' step ran: it hands its notes over under keys 7 and 9 and
  // leaves both empty, whatever another screen left there; the title's
  // boleto is stored with its line, nothing printed yet.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE IN (7, 9)"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "ORIGEM = 'A'"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "LENGTH(LINHA_DIGITAVEL_BOLETO) = 47"), 1);
  EXPECT_EQ(EstadoListado(f, 601), "F");
  EXPECT_EQ(Reclassificacao, nullptr);
}

// The MDF-e step refuses after the package has run: the invoice is taken
// back and the service never hears of it; the second attempt, once the
// refusal is cleared, is the romaneio's one reclassification.
TEST_F(Webhook, NotPostedWhenAStepAfterThePackageRefuses) {
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, "
      "SERIE, SITUACAO_MDFE, FORMA_EMISSAO) VALUES (50, 1, 601, 50, '1', 'D', 1)");
  TF_Faturamento& f = AbreTodos();
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  Fatura(f, 601);
  ASSERT_EQ(takeErrors().size(), 1u);
  EXPECT_TRUE(Posts().empty());
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 0);
  EXPECT_EQ(Notas(601), 0);

  db.exec("DELETE FROM VORTA_FIS.MDFE");
  f.Free();
  F_Faturamento = nullptr;
  TF_Faturamento& outra = AbreTodos();
  ConfirmaEConclui();
  Fatura(outra, 601);
  EXPECT_EQ(Notas(601), 1);
  EXPECT_EQ(Posts().size(), 1u);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "CHAVE = '601'"), 1);
}

// The post is the invoice's last step before its commit: a service that
// refuses takes the invoice back, the clerk is told, and the exchange waits
// in the log; the romaneio, still ready, is invoiced once the service takes
// it, and that clean exchange resolves the refused one.
TEST_F(Webhook, AFailedPostTakesTheInvoiceBackForAnotherAttempt) {
  pares.Webhooks().Recusa("Reclassificacao", "Documento fora de hora");
  TF_Faturamento& f = AbreTodos();
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  Fatura(f, 601);
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("Erro ao comunicar com o WebHooks \rDocumento fora de hora"),
            std::string::npos)
      << erros[0].Raw;
  EXPECT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Notas(601), 0);
  EXPECT_EQ(SituacaoPedido(6010), "A");
  EXPECT_EQ(db.count("VORTA_FIS.MDFE"), 0);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 1);
  EXPECT_EQ(
      db.count(
          "VORTA_MAT.INTEGRACAO_LOG",
          "CHAVE = '601' AND RESOLVE_INTEGRACAO = 1 AND "
          "SITUACAO = 'Integração Pendente (Cliente)' AND "
          "MENSAGEM_RETORNO = "
          "'{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Documento fora de hora\"}'"),
      1);
  const Variant ponteiro = db.value("SELECT PONTEIRO_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_RECURSO");
  EXPECT_FALSE(ponteiro.IsNull());
  EXPECT_FALSE(f.Q_Romaneio->Database()->InTransaction());
  EXPECT_EQ(Reclassificacao, nullptr);

  f.Free();
  F_Faturamento = nullptr;
  TF_Faturamento& outra = AbreTodos();
  ConfirmaEConclui();
  Fatura(outra, 601);
  EXPECT_EQ(Posts().size(), 2u);
  EXPECT_EQ(Notas(601), 1);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 2);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG L",
                     "L.RESOLVE_INTEGRACAO = 0 AND L.ID_RESOLVE_INTEGRACAO = (SELECT "
                     "MAX(ID_INTEGRACAO_LOG) FROM VORTA_MAT.INTEGRACAO_LOG WHERE SITUACAO = "
                     "'Integração Concluida' AND ID_RESOLVE_INTEGRACAO IS NULL)"),
            1);
  EXPECT_EQ(db.value("SELECT PONTEIRO_INTEGRACAO || ULTIMA_MENSAGEM FROM "
                     "VORTA_MAT.INTEGRACAO_RECURSO")
                .AsString(),
            ponteiro.AsString() + "Integração com pendências");
  EXPECT_EQ(EstadoListado(outra, 601), "F");
}

TEST_F(Webhook, NotPostedWhenTheResourceIsOffOrNothingIsReclassified) {
  struct Caso {
    const char* preparo;
    int romaneio;
  };
  Romaneio(602, Estado::Apto);  // no product current account
  const Caso casos[] = {
      {"DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO", 601},
      {"SELECT 1 FROM DUAL", 602},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preparo);
    db.exec(c.preparo);
    TF_Faturamento& f = AbreTodos();
    ConfirmaEConclui();
    Fatura(f, c.romaneio);
    EXPECT_EQ(Notas(c.romaneio), 1);
    f.Free();
    F_Faturamento = nullptr;
  }
  EXPECT_TRUE(Posts().empty());
}

// ---- order-export files and the audit line ------------------------------------------

void RotinaQueFalha(TQuery*) { throw Exception("disco cheio"); }
void RotinaQueDesiste(TQuery*) { Abort(); }
// A print layout the library exports beside them, of another shape.
void RotinaDeOutroTipo(TQuery*) { ADD_FAILURE() << "an export of another kind was called"; }

class Exportacao : public Faturar {
 protected:
  Exportacao() {
    static const ExportEntry tabela[] = {
        {"ex_exportacao_pedido_texto", reinterpret_cast<void*>(&ExportaPedidoTexto)},
        {"ex_exportacao_pedido_falha", reinterpret_cast<void*>(&RotinaQueFalha)},
        {"ex_exportacao_pedido_desiste", reinterpret_cast<void*>(&RotinaQueDesiste)},
        {"ex_impressao_de_outro_tipo", reinterpret_cast<void*>(&RotinaDeOutroTipo)}};
    ExportsDaBiblioteca(tabela);

    // Romaneio 801 has an order invoiced before (8010) and one to invoice.
    Romaneio(801, Estado::Faturado);
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (8011, 8011, 1, 10, 'A', 801)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR) VALUES (8011, 8011, 2, 2)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_TOTAL) VALUES (1000, 8010, 9, 5, 50, 100)");
    db.exec(
        "UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L', PLACA_VEICULO = 'ABC1234', UF_PLACA = "
        "'MS' WHERE SEQUENCIAL_ROMANEIO = 801");
    db.exec(
        "INSERT INTO VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO (ID_ENVIO_ARQUIVO_FATURAMENTO, "
        "SEQUENCIAL_PEDIDO, SITUACAO_ENVIO) VALUES (1, 8010, 0)");
    db.exec(
        "INSERT INTO VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO (ID_ENVIO_ARQUIVO_FATURAMENTO, "
        "SEQUENCIAL_PEDIDO, SITUACAO_ENVIO) VALUES (2, 8010, 1)");
    std::filesystem::remove(TF_Faturamento::PastaTemporaria() + "PEDIDO_8010.txt");
  }
  void Comando(const char* comando) {
    db.exec(
        "INSERT INTO VORTA_VEN.ARQUIVO_FATURAMENTO (ID_ARQUIVO_FATURAMENTO, COMANDO) VALUES (1, "
        ":C)",
        {{"C", Variant(comando)}});
    db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_ARQUIVO_FATURAMENTO = 1");
  }
};

TEST_F(Exportacao, InvoicedOrdersAreExportedByTheNamedRoutineWholeInTheTemporaryFolder) {
  Comando("  ex_exportacao_pedido_texto ");
  TF_Faturamento& f = AbreTodos();
  ConfirmaEConclui();
  Fatura(f, 801);
  const std::string arquivo = TF_Faturamento::PastaTemporaria() + "PEDIDO_8010.txt";
  ASSERT_TRUE(FileExists(arquivo));
  EXPECT_EQ(ReadFileText(arquivo), "PEDIDO;8010;1;D\r\nITEM;8010;9;5;50;100\r\n");
  EXPECT_FALSE(FileExists(arquivo + ".parcial"));
  EXPECT_EQ(SituacaoPedido(8011), "F");
  // Unsent exports of the romaneio are dropped after invoicing; sent ones stay.
  EXPECT_EQ(db.count("VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO", "SITUACAO_ENVIO = 1"), 1);
}

TEST_F(Exportacao, AnExportProblemIsShownAndInvoicingGoesOn) {
  struct Caso {
    const char* comando;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  const Caso casos[] = {
      // Only this library's exports: a name of the process or of another
      // library is not found.
      {"ex_exportacao_pedido_textoX", mtError,
       "Não foi possível gerar os arquivos de Exportação de Pedido!"},
      {"system", mtError, "Não foi possível gerar os arquivos de Exportação de Pedido!"},
      // An export of another kind is never called with the row set.
      {"ex_impressao_de_outro_tipo", mtError,
       "Não foi possível gerar os arquivos de Exportação de Pedido!"},
      {"ex_exportacao_pedido_falha", mtError, "disco cheio"},
      // A routine that gives up silently shows nothing.
      {"ex_exportacao_pedido_desiste", mtError, nullptr},
  };
  int romaneio = 810;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    db.exec("DELETE FROM VORTA_VEN.ARQUIVO_FATURAMENTO");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_ARQUIVO_FATURAMENTO = NULL");
    Comando(c.comando);
    // A fresh order to invoice on the same romaneio each time.
    ++romaneio;
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, 1, 10, 'A', 801)",
        {{"P", Variant(romaneio)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR) VALUES (:P, :P, 2, 2)",
        {{"P", Variant(romaneio)}});
    TF_Faturamento& f = AbreTodos();
    if (c.mensagem) ui.expectDlg(c.tipo, c.mensagem).reply(mrOk);
    ConfirmaEConclui();
    Fatura(f, 801);
    EXPECT_EQ(SituacaoPedido(romaneio), "F");
    f.Free();
    F_Faturamento = nullptr;
  }
}

TEST_F(Faturar, ShortRetainedIcmsStAsksAndLogsWhenTheClerkGoesOn) {
  Romaneio(901, Estado::Apto);
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (3, 0)");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL, SEQUENCIAL_GRUPO_ICMS) VALUES (9, 9, 'CARNE', 90, 40)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, "
      "SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, "
      "CALCULA_ICMSST_RETIDO_ANT) VALUES (1, 40, 3, 'CO', '060', 1)");
  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'MS'");
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3, CODIGO_CLIENTE = 10 WHERE "
      "SEQUENCIAL_PEDIDO = 9010");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9 WHERE SEQUENCIAL_PEDIDO = 9010");
  // Four of the five units came in with ICMS-ST retained.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, QUANTIDADE, VALOR_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO) VALUES "
      "(1, 1, 90, 4, 1, 1)");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 0");
  const char* pergunta =
      "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido "
      "Anteriormente, porém não foi encontrado quantidade suficiente destes produtos nas Notas de "
      "Entrada! Deseja continuar?";
  TF_Faturamento& f = AbreTodos();

  ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
  Fatura(f, 901);
  EXPECT_EQ(db.count("VORTA.LOG_VORTA"), 0);
  EXPECT_EQ(Notas(901), 0);

  ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
  ConfirmaEConclui();
  f.b_faturar->userClick();
  EXPECT_EQ(Notas(901), 1);
  EXPECT_EQ(
      db.value("SELECT FORM || '|' || ACTION || '|' || OBSERVACAO FROM VORTA.LOG_VORTA").AsString(),
      "F_Faturamento|Insert|SEQUENCIAL_ROMANEIO 901 - ICMS-ST Retido Anteriormente não foi "
      "gerado para alguns itens porque não foi encontrado quantidade suficiente de alguns "
      "produtos nas Notas de Entrada.");
}

}  // namespace

namespace {

TEST_F(Faturar, WeighingDifferenceOutsideTheTolerancesIsKeptAndStopsInvoicing) {
  // Shipped 1,000 kg gross; the scale may read up to 50 kg more or 30 kg less.
  Romaneio(951, Estado::Apto);
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 1000, EXPEDIDO = 1");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, DATA_CRIACAO, PESO_BRUTO) VALUES (95, :D, "
      "3000)",
      {{"D", Variant(TDateTime(kHoje))}});
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_PESAGEM = 95");
  Parametro("PESO_MAXIMO_BALANCAO", "50");
  Parametro("PESO_MINIMO_BALANCAO", "30");
  TF_Faturamento& f = AbreTodos();
  struct Caso {
    double liquido;
    double diferenca;  // kept on the romaneio
  };
  // The scale reads grams: a difference the floats leave at 50.0029999... is
  // 50,003 kg.
  for (Caso c :
       {Caso{1050, 0}, Caso{970, 0}, Caso{1051, 51}, Caso{969, -31}, Caso{1050.003, 50.003}}) {
    SCOPED_TRACE(c.liquido);
    db.exec("UPDATE VORTA_PEC.PESAGEM SET PESO_LIQUIDO = :L", {{"L", Variant(c.liquido)}});
    bool liberacao = false;
    if (c.diferenca == 0)
      ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrNo);
    else  // stopped at the release dialog, which the clerk leaves
      ui.onModal<TF_VerificaPeso>([&](TF_VerificaPeso& d) {
        liberacao = true;
        d.Close();
      });
    Fatura(f, 951);
    EXPECT_EQ(liberacao, c.diferenca != 0);
    EXPECT_EQ(db.value("SELECT DIFERENCA_PESO FROM VORTA_VEN.ROMANEIO").AsFloat(), c.diferenca);
    EXPECT_EQ(Notas(951), 0);
    f.b_executaClick(nullptr);
  }
}

}  // namespace
