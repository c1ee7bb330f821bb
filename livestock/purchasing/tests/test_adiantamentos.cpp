// The advances to the rancher on the order detail: the advance form, the
// checks of a posted advance, the rancher's registered accounts it keeps,
// the payable title of an advance and the receipt.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/U_Preview.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/FavorecidoTest.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"

namespace vorta {
namespace {

// Order 101 of the payee fixture's rancher; the clerk may use the title
// species 1 and 2.
class Adiantamentos : public FavorecidoTest {
 protected:
  // Registers three title species, but the second statement grants VORTA only 1 and 2. Species 3
  // is left as one that exists and is still refused, which the test of an advance without a title
  // relies on.
  Adiantamentos() {
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (1, 'AD', 'ADIANTAMENTO'), (2, 'DP', 'DUPLICATA'), (3, 'CH', 'CHEQUE')");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (1, "
        "'VORTA'), (2, 'VORTA')");
  }
  // CriaTitulosPagar is static and outlives the test. TituloDoAdiantamento replaces it with a
  // lambda that captures its fixture, so without this restore a later test could call into a
  // destroyed object.
  ~Adiantamentos() override { TF_OrdemCompraAdiantamento::CriaTitulosPagar = criaPadrao_; }
  // Initialised while the fixture is being built, before a test body can call Instala, so it holds
  // the factory that was in place beforehand.
  TCriaTitulosPagar criaPadrao_ = TF_OrdemCompraAdiantamento::CriaTitulosPagar;

  // An advance of order 101 as stored.
  void InsereAdiantamento(int id, double valor, int deduz, const std::string& colunas = "",
                          const std::string& valores = "") {
    // `colunas` and `valores` are spliced into the SQL text after the fixed lists. Each has to
    // start with a comma, and both must name the same number of items in the same order, as ",
    // SEQUENCIAL_TITULO_PAGAR" with ", 7001". The fixed part gives kind COMPRA, bank 1, agency
    // 1234, account 5678 and species 1; a test that needs another kind or species updates the row
    // afterwards.
    db.exec(
        "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
        "ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, "
        "AGENCIA, CONTA_CORRENTE, DEDUZ_ACERTO_FINAL, SEQUENCIAL_ESPECIE_TITULO, "
        "CODIGO_EMPRESA_LOCAL, TIPO_CONTA, TIPO_PESSOA_FAVORECIDO" +
            colunas +
            ") VALUES (:I, 101, :D, :V, 'COMPRA', 'ANTONIO DA BOA VISTA', 1, "
            "'1234', '5678', :X, 1, 1, 1, 'J'" +
            valores + ")",
        {{"I", Variant(id)},
         {"D", Variant(TDateTime(kHoje))},
         {"V", Variant(valor)},
         {"X", Variant(deduz)}});
  }

  // The detail on order 101, on its advances page.
  void NaAba(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    // The order must be stored and the list open before this is called. `acao` has to leave the
    // detail open, because SaiSemGravar closes it afterwards.
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet5);
      acao(d);
      SaiSemGravar(d);
    });
  }
  // The advance form on a new advance (or the current one), handled by `acao`.
  void NoFormulario(TSpeedButton* botao,
                    const std::function<void(TF_OrdemCompraAdiantamento&, TQuery&)>& acao) {
    // Set by the handler and checked after the click. Without it, a button that opened no form
    // would skip the expectations inside `acao` and the test would still pass.
    bool visto = false;
    // The handler goes in before the click because the form is modal: the click returns once the
    // form has closed. `acao` must therefore end by leaving the form, through a save or an exit.
    ui.onModal<TF_OrdemCompraAdiantamento>([&](TF_OrdemCompraAdiantamento& f) {
      visto = true;
      // The form edits the detail's own Q_Adiantamento, so what a test reads from the query is
      // what the form is holding, and the detail's totals and buttons follow the same rows.
      acao(f, *F_OrdemCompraDetalhe->Q_Adiantamento);
    });
    botao->userClick();
    EXPECT_TRUE(visto);
  }
  // Leaves the form without saving the advance it holds.
  void SaiSemGravar(TF_OrdemCompraAdiantamento& f) {
    // The question is announced before the click that raises it. This fits a form holding changes;
    // an unchanged one closes on B_Sair without asking. The using-declaration below keeps the base
    // overload for the detail visible, which this one would otherwise hide from NaAba.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    f.B_Sair->userClick();
  }
  using PurchasingTest::SaiSemGravar;
};

// A new advance names the rancher and his tax id; leaving its kind brings
// the account he keeps for that kind, which is saved without a question
// (already registered).
TEST_F(Adiantamentos, ANewAdvanceTakesTheAccountTheRancherKeepsForItsKind) {
  InsereOrdem({101});
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    // With no advance yet, inserting is possible, while the title and receipt buttons, which work
    // on a current advance, are off.
    EXPECT_TRUE(d.SpeedButton18->Enabled());
    EXPECT_FALSE(d.SpeedButton7->Enabled());
    EXPECT_FALSE(d.SpeedButton8->Enabled());
    d.SpeedButton20->userClick();  // nothing to delete: no question, no error
    EXPECT_TRUE(takeErrors().empty());
    NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery& a) {
      EXPECT_EQ(f.Caption, "Adiantamentos");
      EXPECT_EQ(a.FieldByName("Data Pagamento")->AsFloat(), kHoje);
      EXPECT_EQ(a.FieldByName("Favorecido")->AsString(), "ANTONIO DA BOA VISTA");
      EXPECT_EQ(a.FieldByName("CNPJ_CPF_FAVORECIDO")->AsString(), "987.654.321-00");
      EXPECT_EQ(a.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(), "FRIGORIFICO MODELO LTDA");
      EXPECT_TRUE(f.DBCheckBoxDeduzir->Checked());
      // A new advance starts as a legal person, so the label and the mask are those of a CNPJ even
      // though the number filled in is the rancher's CPF. Choosing "Pessoa Física" further down
      // switches both.
      EXPECT_EQ(f.Label14->Caption, "CNPJ");
      EXPECT_EQ(a.FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask, "99.999.999/9999-99;0;_");
      // Printing is off until the advance is stored, while DBEdit7 is on. On a stored advance the
      // two are the other way round, as the receipt test checks.
      EXPECT_FALSE(f.B_Imprimir->Enabled());
      EXPECT_TRUE(f.DBEdit7->Enabled());
      EXPECT_EQ(f.lblEmpenho->Caption, "Empenho");
      f.DBComboBoxTipo->userSelect("COMPRA");
      // Typing the amount moves the focus off the kind, and that is when the registered account is
      // filled in. The bank and account checks must therefore come after this line.
      f.DBEditValor->typeAndLeave("15000");
      EXPECT_EQ(a.FieldByName("Banco")->AsFloat(), 1);
      EXPECT_EQ(a.FieldByName("Nome Banco")->AsString(), "BANCO DO BRASIL");
      EXPECT_EQ(a.FieldByName("Conta Corrente")->AsString(), "5678");
      f.DBLookupEspecieTitulo->userSelect("ADIANTAMENTO");
      f.rdgTipoFavorecido->userSelect("Pessoa Física");
      EXPECT_EQ(f.Label14->Caption, "CPF");
      EXPECT_EQ(a.FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask, "999.999.999-99;0;_");
      f.B_Grava->userClick();
    });
    EXPECT_EQ(d.Q_Adiantamento->RecordCount(), 1);
    EXPECT_EQ(d.Q_Adiantamento->FieldByName("Deduzir")->AsString(), "Sim");
    EXPECT_EQ(d.DBTextTotalAdiantado->Text(), "15.000,00");
    EXPECT_TRUE(d.SpeedButton7->Enabled());
    // The hint tells which way the button will go: "Gera Título" while the advance has no title,
    // "Modifica Título" once one is linked.
    EXPECT_EQ(d.SpeedButton7->Hint, "Gera Título");
  });
  // The expected values sit in the WHERE clause, so the count is 1 only if every listed column of
  // the stored row matches. TIPO_PESSOA_FAVORECIDO is F because the person type was changed on the
  // form.
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND VALOR = 15000 AND TIPO = 'COMPRA' AND "
                     "CODIGO_BANCO = 1 AND AGENCIA = '1234' AND CONTA_CORRENTE = '5678' AND "
                     "DEDUZ_ACERTO_FINAL = 1 AND SEQUENCIAL_ESPECIE_TITULO = 1 AND "
                     "CODIGO_EMPRESA_LOCAL = 1 AND TIPO_PESSOA_FAVORECIDO = 'F'"),
            1);
  // The registered account took the payee's tax id; no second one was made.
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "CNPJ_CPF_FAVORECIDO = '987.654.321-00'"),
            1);
}

// A payee the clerk typed first is his: the kind fills nothing.
TEST_F(Adiantamentos, APayeeTypedFirstIsKept) {
  InsereOrdem({101});
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery& a) {
      // The payee has to be typed before the kind is chosen. The same kind with an untouched payee
      // brings bank 1 in the previous test; here the bank stays null.
      f.DBEdit2->typeAndLeave("TRANSPORTES RIO GRANDE");
      f.DBComboBoxTipo->userSelect("COMPRA");
      f.DBEditValor->typeAndLeave("800");
      EXPECT_TRUE(a.FieldByName("Banco")->IsNull());
      EXPECT_EQ(a.FieldByName("Favorecido")->AsString(), "TRANSPORTES RIO GRANDE");
      SaiSemGravar(f);
    });
  });
}

// An account not registered for the rancher is offered for registration,
// as an active account of the advance's kind and account type; "No" still
// saves the advance.
TEST_F(Adiantamentos, AnUnregisteredAccountIsOfferedForRegistration) {
  InsereOrdem({101});
  AbreLista();
  // Two rounds on the same list, Yes and then No. They use different account numbers because after
  // the first round 11223 is registered, and a registered account raises no question.
  for (int resposta : {mrYes, mrNo}) {
    NaAba([&](TF_OrdemCompraDetalhe& d) {
      NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery&) {
        f.DBComboBoxTipo->userSelect("FRETE");
        f.DBEditValor->typeAndLeave("700");
        f.DBEdit3->typeAndLeave("237");
        f.DBEdit4->typeAndLeave("0450");
        f.DBEditDigitoAgencia->typeAndLeave("3");
        f.DBEdit5->typeAndLeave(resposta == mrYes ? "11223" : "44556");
        f.DBRadioGroupTipoConta->userSelect("Conta Poupança");
        // Announced before the save, which asks it. Either answer lets the save go on, so two
        // advances are stored while one account is added.
        ui.expectDlg(mtConfirmation, "Deseja incluir no cadastro de contas correntes?")
            .reply(resposta);
        f.B_Grava->userClick();
      });
    });
  }
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO"), 2);
  // The account takes its kind from the advance (FRETE), its TIPO_CONTA 2 from the "Conta
  // Poupança" choice and its name from the payee, who is still the rancher.
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE",
                     "ID_ENTIDADE = 180 AND CODIGO_BANCO = 237 AND AGENCIA = '0450' AND "
                     "DIGITO_AGENCIA = '3' AND CONTA = '11223' AND ATIVA = 1 AND TIPO = 'FRETE' "
                     "AND NOME = 'ANTONIO DA BOA VISTA' AND TIPO_CONTA = 2"),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "CONTA = '44556'"), 0);
}

// The registration is part of the advance's save: an advance that cannot be
// stored leaves no account registered, and the form keeps it to correct.
TEST_F(Adiantamentos, AnAdvanceThatCannotBeStoredRegistersNoAccount) {
  // Makes SQLite itself refuse the insert of the advance. The table name is quoted with its dot
  // and in lower case because the trigger is created on the native connection. RAISE(ABORT) undoes
  // only the failing statement and leaves an open transaction open, so an account row written
  // earlier in the save would remain unless the save itself rolled it back.
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER RECUSA_ADIANTAMENTO BEFORE INSERT ON "
               "\"vorta_pec.adiantamento_compra_gado\" BEGIN SELECT RAISE(ABORT, 'recusado'); END",
               nullptr, nullptr, nullptr);
  InsereOrdem({101});
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery& a) {
      f.DBComboBoxTipo->userSelect("FRETE");
      f.DBEditValor->typeAndLeave("700");
      f.DBEdit3->typeAndLeave("237");
      f.DBEdit4->typeAndLeave("0450");
      f.DBEdit5->typeAndLeave("11223");
      ui.expectDlg(mtConfirmation, "Deseja incluir no cadastro de contas correntes?").reply(mrYes);
      f.B_Grava->userClick();
      // The refused insert surfaces as a single error and the form does not close on it.
      EXPECT_EQ(takeErrors().size(), 1u);
      EXPECT_TRUE(f.Modal());
      // The query is still inserting or editing, so the typed values are there to be corrected.
      // That is also why leaving the form asks about unsaved data.
      EXPECT_NE(a.State(), dsBrowse);
      SaiSemGravar(f);
    });
  });
  // The one account left is the one the rancher already had, so 237/11223 was not kept.
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO"), 0);
}

// What refuses an advance: each check shows its message, nothing is stored
// and the form stays open on the advance.
struct Recusa {
  // Also becomes the test's name once characters other than letters and digits are dropped, so two
  // cases must still differ after that.
  const char* nome;
  std::vector<const char*> antes;  // statements on the database first
  // Fills the form so that the check under test is the one that refuses the advance.
  std::function<void(TF_OrdemCompraAdiantamento&)> preenche;
  TMsgDlgType tipo;  // mtCustom: a box captioned "Atenção"
  const char* mensagem;
};

// Choosing the kind brings the registered account, so kind and amount are enough for an advance
// that can be saved. Cases start from here and then spoil one thing, in the form or in the
// database.
void Completo(TF_OrdemCompraAdiantamento& f) {
  f.DBComboBoxTipo->userSelect("COMPRA");
  f.DBEditValor->typeAndLeave("500");
}

// Adiantamentos already descends from the googletest base class, so only the parameter interface
// is added. Deriving from TestWithParam as well would bring in a second Test base.
class AdiantamentoRecusado : public Adiantamentos, public ::testing::WithParamInterface<Recusa> {};

TEST_P(AdiantamentoRecusado, TheAdvanceIsNotStored) {
  const Recusa& r = GetParam();
  // The order carries ICMS of 1200 for the "ICMS COMPRA" case, which types no amount and relies on
  // the one proposed from the order.
  InsereOrdem({101, kHoje, "PE", kBovinos, {{"VALOR_ICMS", "1200"}}});
  // Run after the order exists, so a statement may refer to order 101, and before the list and the
  // detail read the database.
  for (const char* sql : r.antes) db.exec(sql);
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery& a) {
      r.preenche(f);
      // mtCustom is only a marker here: this refusal appears as a message box with a caption,
      // which is expected through a different call than the dialogs.
      if (r.tipo == mtCustom)
        ui.expectBox(r.mensagem).withCaption("Atenção");
      else
        ui.expectDlg(r.tipo, r.mensagem);
      f.B_Grava->userClick();
      EXPECT_TRUE(f.Modal());
      // Still inserting: the refusal came before anything was posted, and the typed advance is
      // kept in the form.
      EXPECT_EQ(a.State(), dsInsert);
      SaiSemGravar(f);
    });
  });
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO"), 0);
}

// Each entry gives one ground for refusal and the exact message it shows. The settlement in the
// first case has CANCELADO 0, so it is a standing one; the account and ledger cases change the
// database and otherwise use an advance that would pass.
INSTANTIATE_TEST_SUITE_P(
    Checks, AdiantamentoRecusado,
    ::testing::Values(
        Recusa{"acerto",
               {"INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, "
                "VALOR_ADIANTAMENTO) VALUES (1, 101, 0, 300)"},
               Completo,
               mtWarning,
               "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para "
               "incluir ou modificar Adiantamento(s)! "},
        Recusa{"icms sem conta",
               {},
               [](TF_OrdemCompraAdiantamento& f) {
                 // The payee is typed first so that the kind brings no account. Only a bank is
                 // then entered, which leaves the agency and the account empty.
                 f.DBEdit2->typeAndLeave("SECRETARIA DA FAZENDA");
                 f.DBComboBoxTipo->userSelect("ICMS COMPRA");
                 f.DBEdit3->typeAndLeave("1");
               },
               mtError,
               "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos "
               "corretamente! "},
        Recusa{"banco inexistente",
               {},
               [](TF_OrdemCompraAdiantamento& f) {
                 Completo(f);
                 // Overwrites the bank that the kind filled in, leaving the rest of the advance
                 // complete.
                 f.DBEdit3->typeAndLeave("0");  // "Este Banco não existe!"
               },
               mtWarning,
               "ATENÇÃO: Banco Inexistente ou não informado! "},
        Recusa{"sem agência",
               {},
               [](TF_OrdemCompraAdiantamento& f) {
                 Completo(f);
                 // Clears the agency that came with the registered account; bank and account
                 // number stay filled.
                 f.DBEdit4->typeAndLeave("");
               },
               mtWarning,
               "ATENÇÃO: Agência do Favorecido não informada! "},
        Recusa{"conta inativa",
               {"UPDATE VORTA_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = 0"},
               Completo,
               mtCustom,
               "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não "
               "pode ser utilizada, por favor verifique."},
        Recusa{"conta contábil",
               {"UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1",
                "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
                "TIPO_EMPENHO_FINANCEIRO) VALUES (4100, 'ADIANTAMENTO A PECUARISTAS', 1, 1)"},
               [](TF_OrdemCompraAdiantamento& f) {
                 Completo(f);
                 // Account 4100 exists and is active, as inserted above, and is still refused with
                 // PLANO_CONTAS_UNIFICADO on.
                 f.DBEdit6->typeAndLeave("4100");
               },
               mtError,
               "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
               "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "}),
    [](const ::testing::TestParamInfo<Recusa>& i) {
      // googletest accepts only ASCII letters, digits and underscores in these names. "icms sem
      // conta" becomes "icmssemconta", and "sem agência" becomes "semagncia", since the bytes of
      // the accented letter are dropped. The cast to unsigned char matters because isalnum is
      // undefined for negative values, which such bytes can have as plain char.
      std::string n;
      for (char c : std::string(i.param.nome))
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
      return n;
    });

// An "ICMS COMPRA" advance without an amount proposes the order's ICMS not
// advanced yet, on the company's ICMS advance account.
TEST_F(Adiantamentos, AnIcmsAdvanceProposesTheOrdersIcms) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET EMPENHO_ADIANTAMENTO_ICMS = 4200");
  db.exec(
      "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) "
      "VALUES (4200, 'ICMS A RECUPERAR', 1, 1)");
  InsereOrdem({101, kHoje, "PE", kBovinos, {{"VALOR_ICMS", "1200"}}});
  // The helper stores the kind COMPRA, so the update below turns this advance of 200 into an ICMS
  // one. The order's 1200 less these 200 gives the 1000 expected as the proposal.
  InsereAdiantamento(1, 200, 1);
  db.exec("UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET TIPO = 'ICMS COMPRA'");
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery& a) {
      f.DBComboBoxTipo->userSelect("ICMS COMPRA");
      // Moving the focus to the bank leaves the kind without touching the amount, and the proposal
      // needs the amount to be still empty.
      f.DBEdit3->SetFocus();
      EXPECT_EQ(a.FieldByName("Valor")->AsFloat(), 1000);
      EXPECT_EQ(a.FieldByName("CODIGO_EMPENHO")->AsFloat(), 4200);
      EXPECT_EQ(a.FieldByName("DESCRICAO_EMPENHO")->AsString(), "ICMS A RECUPERAR");
      SaiSemGravar(f);
    });
  });
}

// The totals: everything advanced, and what the final settlement deducts.
// Advances change only while the order's situation allows them.
TEST_F(Adiantamentos, TheTotalsAndTheButtonsFollowTheOrder) {
  struct Caso {
    const char* situacao;
    int aprovacao;
    bool altera;
  };
  // AP appears twice because it depends on APROVACAO_ORDEM_COMPRA: with 0 the advances can still
  // be changed, with 1 they cannot. RE and CA refuse changes even with 0.
  for (Caso c : {Caso{"PE", 0, true}, Caso{"FE", 0, true}, Caso{"AP", 0, true},
                 Caso{"AP", 1, false}, Caso{"RE", 0, false}, Caso{"CA", 0, false}}) {
    SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.aprovacao));
    // Every round reuses order 101 and advances 1 and 2, so the previous round's rows have to go
    // first.
    db.exec("DELETE FROM VORTA_PEC.ORDEM_COMPRA_GADO");
    db.exec("DELETE FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO");
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = " +
            std::to_string(c.aprovacao));
    InsereOrdem({101, kHoje, c.situacao});
    InsereAdiantamento(1, 1000, 1);
    // Not deducted in the final settlement: it counts in the total advanced (1000 + 250.50 =
    // 1250.50) but not in the total to deduct, which stays at 1000.
    InsereAdiantamento(2, 250.5, 0);
    AbreLista();
    lista->DBLookupComboBox1->userSelect("Abate Bovinos");
    NaAba([&](TF_OrdemCompraDetalhe& d) {
      EXPECT_EQ(d.DBTextTotalAdiantado->Text(), "1.250,50");
      EXPECT_EQ(d.DBTextTotalDeduzir->Text(), "1.000,00");
      // Inserting, changing and deleting follow the situation of the order. The title and receipt
      // buttons checked below stay on in every case.
      for (TSpeedButton* b : {d.SpeedButton18, d.SpeedButton19, d.SpeedButton20})
        EXPECT_EQ(b->Enabled(), c.altera);
      EXPECT_TRUE(d.SpeedButton7->Enabled());
      EXPECT_TRUE(d.SpeedButton8->Enabled());
    });
    // Releases this round's list before the next round creates its own.
    lista->Free();
  }
}

// An advance whose payable was paid off stays; one with an open payable
// goes, after the question.
TEST_F(Adiantamentos, AnAdvanceWithAPaidPayableIsNotDeleted) {
  InsereOrdem({101});
  InsereAdiantamento(1, 1000, 1, ", SEQUENCIAL_TITULO_PAGAR", ", 7001");
  InsereAdiantamento(2, 300, 1, ", SEQUENCIAL_TITULO_PAGAR", ", 7002");
  // DATA_BAIXA is what separates the two titles: 7001 has a date and is paid off, 7002 has none
  // and is open.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, DATA_BAIXA) VALUES "
      "(7001, 1000, :D), (7002, 300, NULL)",
      {{"D", Variant(TDateTime(kHoje))}});
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    // Deleting acts on the current advance, so the row is located first. A failing ASSERT returns
    // from this lambda only, and NaAba still closes the detail.
    ASSERT_TRUE(d.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", Variant(1)));
    EXPECT_EQ(d.SpeedButton7->Hint, "Modifica Título");
    // The confirmation comes first and the paid payable is checked after the Yes, so both messages
    // are expected, in this order.
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectBox(
          "Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
          "Baixado(Liquidado).\rTitulo a Pagar Chave: 7001")
        .withCaption("Atenção");
    d.SpeedButton20->userClick();
    ASSERT_TRUE(d.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", Variant(2)));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    // The second deletion goes through Exclui2 instead of the button, and runs the same question.
    d.Exclui2->Click();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "ID_ADIANTAMENTO_COMPRA_GADO = 1"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "ID_ADIANTAMENTO_COMPRA_GADO = 2"), 0);
}

// The order as stored decides: an order calculated meanwhile takes no
// advance.
TEST_F(Adiantamentos, AnOrderCalculatedMeanwhileTakesNoAdvance) {
  InsereOrdem({101});
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    // Changes the stored order under the open detail, which was loaded while the order was PE. The
    // refusal can therefore only come from reading the order again at the click.
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'AC'");
    ui.expectBox("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!")
        .withCaption("Atenção");
    // No handler is set for the advance form, because the refusal comes before it opens.
    d.SpeedButton18->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO"), 0);
}

// "Atualizar Conta no Cadastro do Fornecedor" keeps the payee's account on
// the rancher's supplier record, and his person type on all his accounts.
TEST_F(Adiantamentos, TheAccountCanGoToTheRanchersSupplierRecord) {
  InsereOrdem({101});
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NoFormulario(d.SpeedButton18, [&](TF_OrdemCompraAdiantamento& f, TQuery&) {
      Completo(f);
      // Adds a digit to the registered account 5678. No registration question is expected on the
      // save, so the account still counts as registered.
      f.DBEditDigitoConta->typeAndLeave("X");
      f.rdgTipoFavorecido->userSelect("Pessoa Física");
      f.ChkBxIncluirContaCorrenteEntidade->userClick();
      f.B_Grava->userClick();
    });
  });
  EXPECT_EQ(db.count("VORTA_MAT.FORNECEDOR",
                     "ID_ENTIDADE = 180 AND CODIGO_BANCO = 1 AND CODIGO_AGENCIA = '1234' AND "
                     "CONTA_CORRENTE_FORNECEDOR = '5678' AND DIGITO_CONTA_CORRENTE = 'X' AND "
                     "TIPO_CONTA = 1"),
            1);
  // The rancher's existing account is updated with the person type chosen on the form; the count
  // stays at one.
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "TIPO_PESSOA_FAVORECIDO = 'F'"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO"), 1);
}

// The receipt prints the order's parties and the advance as the form shows
// it; the receipt of the tab is the settlement's.
TEST_F(Adiantamentos, TheReceiptShowsTheAdvanceAsTheFormHoldsIt) {
  // The receipt prints the company's city as the place, checked at the end as "UBERABA, ".
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'UBERABA'");
  InsereOrdem({101});
  InsereAdiantamento(1, 1500, 1, ", DIGITO_AGENCIA, CNPJ_CPF_FAVORECIDO",
                     ", '7', '987.654.321-00'");
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    std::vector<std::string> textos;
    // Set before the form is opened, because the preview comes up inside it when B_Imprimir is
    // clicked. It gathers the text items of every page into `textos`.
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
    NoFormulario(d.SpeedButton19, [&](TF_OrdemCompraAdiantamento& f, TQuery& a) {
      EXPECT_TRUE(f.B_Imprimir->Enabled());
      EXPECT_FALSE(f.DBEdit7->Enabled());
      EXPECT_EQ(f.DBLookupEspecieTitulo->Text(), "ADIANTAMENTO");
      f.B_Imprimir->userClick();
      // Printing leaves the advance in edit, but nothing was changed, so the exit below raises no
      // question and none is expected.
      EXPECT_EQ(a.State(), dsEdit);
      f.B_Sair->userClick();
    });
    // Each text must equal a whole printed item, not a part of one: "7" is met by the agency digit
    // standing alone, not by a 7 inside another number.
    for (const char* texto :
         {"Adiantamento Ordem Compra Matéria-Prima", "101", "70 - JOSE ASSESSOR",
          "80 - ANTONIO DA BOA VISTA", "10 - Fazenda Boa Vista", "Data Pagamentoto:", "15/03/2024",
          "1 - FRIGORIFICO MODELO LTDA", "COMPRA", "1.500,00", "ADIANTAMENTO",
          "1 - BANCO DO BRASIL", "1234", "7", "5678", "Conta Corrente", "987.654.321-00",
          "Vorta - Sistemas Corporativos", "VORTA"})
      EXPECT_NE(std::find(textos.begin(), textos.end(), texto), textos.end()) << texto;
    // The rancher's receipt of the advance: two copies, the amount in words
    // in each, the place the company's city.
    textos.clear();
    // A fresh handler for the second report; `textos` was emptied first so that the counts below
    // see the receipt alone.
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
    d.SpeedButton8->userClick();
    // Counts items equal to the whole text, so the brackets and the trailing space of "UBERABA, "
    // matter.
    auto conta = [&](const std::string& t) { return std::count(textos.begin(), textos.end(), t); };
    EXPECT_EQ(conta("(HUM MIL E QUINHENTOS REAIS)"), 2);
    EXPECT_EQ(conta("adiantamento para compras futuras"), 2);
    EXPECT_EQ(conta("1ª Via"), 1);
    EXPECT_EQ(conta("2ª Via"), 1);
    EXPECT_EQ(conta("Cópia"), 1);
    // The name stands twice in each of the two copies, hence four.
    EXPECT_EQ(conta("ANTONIO DA BOA VISTA"), 2 * 2);
    EXPECT_EQ(conta("UBERABA, "), 2);
  });
}

// The payables screens as a clerk uses them: a new title is saved (or
// left) with what the advance gave it; a title is changed when the user
// sees it.
class TitulosPagar : public TTitulosPagarAdiantamento {
 public:
  // What the payables were asked to do. It is kept by the fixture because the factory hands the
  // TitulosPagar object away in a unique_ptr, and the test needs the record after that object is
  // gone.
  struct Registro {
    std::vector<std::pair<std::string, Variant>> campos;
    std::vector<Variant> alterados;
  };
  TitulosPagar(TestDatabase& db, Registro& r, bool grava, bool visivel)
      : db_(db), r_(r), grava_(grava), visivel_(visivel) {}
  // Returns key 7100 whether or not a title was saved. The caller cannot take the key as proof of
  // a save, and the test with `grava` false checks that no link is made then.
  Variant NovoTitulo(const std::vector<std::pair<std::string, Variant>>& campos) override {
    r_.campos = campos;
    // A save writes the title and a supplier's advance, 55, that belongs to it. The title does not
    // refer to 55 yet; that is filled in when the title is linked to the cattle advance.
    if (grava_) {
      db_.exec(
          "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (7100, 0)");
      db_.exec(
          "INSERT INTO VORTA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, "
          "SEQUENCIAL_TITULO_PAGAR) VALUES (55, 7100)");
    }
    return Variant(7100);
  }
  // Records the key asked for, even when it answers false. False stands for a title the user does
  // not see, which the detail reports as lacking rights.
  bool AlteraTitulo(const Variant& chave) override {
    r_.alterados.push_back(chave);
    return visivel_;
  }

 private:
  TestDatabase& db_;
  Registro& r_;
  bool grava_, visivel_;
};

class TituloDoAdiantamento : public Adiantamentos {
 protected:
  // May be called again within a test to change the behaviour of the next click. `registro` is not
  // cleared: `campos` is replaced by each new title, while `alterados` grows. The lambda holds
  // `this`, which is safe only because the base destructor puts the previous factory back.
  void Instala(bool grava, bool visivel = true) {
    TF_OrdemCompraAdiantamento::CriaTitulosPagar = [this, grava, visivel](TComponent*) {
      return std::make_unique<TitulosPagar>(db, registro, grava, visivel);
    };
  }
  // The first field of that name given to the title. Names are compared with their case, so a test
  // writes them as the advance passes them. A field that was not passed gives "<ausente>", which
  // keeps it apart from one passed as null.
  Variant Campo(const std::string& nome) const {
    for (const auto& [n, v] : registro.campos)
      if (n == nome) return v;
    return Variant(std::string("<ausente>"));
  }
  TitulosPagar::Registro registro;
};

// A title saved for the advance is linked to it at once and takes the
// supplier's advance; the button then changes the title.
TEST_F(TituloDoAdiantamento, ASavedTitleIsLinkedToTheAdvance) {
  InsereOrdem({101});
  InsereAdiantamento(1, 1500, 1, ", CODIGO_EMPENHO", ", 4100");
  Instala(true);
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    d.SpeedButton7->userClick();
    EXPECT_EQ(Campo("CODIGO_EMPRESA").AsFloat(), 1);
    // 500 is the supplier's code, a different number from the rancher's entity id 180 and his code
    // 80.
    EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsFloat(), 500);
    EXPECT_EQ(Campo("Razao_Social_Fornecedor").AsString(), "ANTONIO DA BOA VISTA");
    EXPECT_EQ(Campo("DATA_VENCIMENTO").AsFloat(), kHoje);
    EXPECT_EQ(Campo("ORIGEM").AsString(), "A");
    EXPECT_EQ(Campo("VALOR").AsFloat(), 1500);
    // The title is numbered after the order, not after the advance.
    EXPECT_EQ(Campo("NUMERO_TITULO").AsString(), "101");
    EXPECT_EQ(Campo("NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_EQ(Campo("Codigo_Empenho").AsFloat(), 4100);
    EXPECT_EQ(Campo("Descricao_Especie_Titulo").AsString(), "ADIANTAMENTO");
    EXPECT_EQ(Campo("codigo_especie").AsString(), "AD");
    EXPECT_EQ(Campo("COMPRA_GADO_APROVADA").AsFloat(), 1);
    // The link is already in the detail's query without reloading it, so the next click takes the
    // change path instead of creating a second title.
    EXPECT_EQ(d.Q_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), 7100);
    EXPECT_EQ(d.SpeedButton7->Hint, "Modifica Título");
    d.SpeedButton7->userClick();
    // Stops here if no change was recorded, since the next line reads the first element.
    ASSERT_EQ(registro.alterados.size(), 1u);
    EXPECT_EQ(registro.alterados[0].AsFloat(), 7100);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "SEQUENCIAL_TITULO_PAGAR = 7100"), 1);
  // Linking also wrote the supplier's advance 55 back to the title, which had been inserted
  // without it.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR",
                     "SEQUENCIAL_TITULO_PAGAR = 7100 AND ID_ADIANTAMENTO_FORNECEDOR = 55"),
            1);
}

// Linking the title keeps the advance's own species, whatever the advance
// form was last showing.
TEST_F(TituloDoAdiantamento, LinkingTheTitleKeepsTheAdvancesSpecies) {
  InsereOrdem({101});
  InsereAdiantamento(1, 1500, 1);
  InsereAdiantamento(2, 900, 1);
  // The advances need different species, 1 and 2, for a mix-up to show.
  db.exec(
      "UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_ESPECIE_TITULO = 2 WHERE "
      "ID_ADIANTAMENTO_COMPRA_GADO = 2");
  Instala(true);
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    // The form is opened on advance 1 and left showing species 1, then the title is made for
    // advance 2. If linking took the species from the form's lookup, advance 2 would end up with 1
    // instead of its own 2.
    ASSERT_TRUE(d.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", Variant(1)));
    NoFormulario(d.SpeedButton19, [&](TF_OrdemCompraAdiantamento& f, TQuery&) {
      EXPECT_EQ(f.DBLookupEspecieTitulo->Text(), "ADIANTAMENTO");
      f.B_Sair->userClick();
    });
    ASSERT_TRUE(d.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", Variant(2)));
    d.SpeedButton7->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO",
                     "ID_ADIANTAMENTO_COMPRA_GADO = 2 AND SEQUENCIAL_TITULO_PAGAR = 7100 AND "
                     "SEQUENCIAL_ESPECIE_TITULO = 2"),
            1);
}

// What gives no link: a species the user may not use (the payables are not
// opened), a title left unsaved, a title the user does not see.
TEST_F(TituloDoAdiantamento, NoTitleWithoutItsSpeciesItsSaveOrThePayables) {
  InsereOrdem({101});
  InsereAdiantamento(1, 1500, 1);
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    // Species 3 is the one not granted to the user. The row is changed directly in the database,
    // so Ativa_Adiantamento has to load it again before the button sees it.
    db.exec("UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_ESPECIE_TITULO = 3");
    d.Ativa_Adiantamento();
    Instala(true);
    ui.expectDlg(mtWarning,
                 "Espécie de Título não permitida para o usuário! Por favor, verifique!");
    d.SpeedButton7->userClick();
    // No fields were recorded, so the payables were not asked for a title at all.
    EXPECT_TRUE(registro.campos.empty());

    db.exec("UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_ESPECIE_TITULO = 1");
    d.Ativa_Adiantamento();
    // Here the payables are asked and return key 7100, but no title row is written, so the advance
    // must stay without a link.
    Instala(false);
    d.SpeedButton7->userClick();
    EXPECT_FALSE(registro.campos.empty());
    EXPECT_TRUE(d.Q_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->IsNull());

    // With a title key on the advance, the button asks to change that title. The second argument
    // of Instala makes the payables answer that the user does not see it.
    db.exec("UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_TITULO_PAGAR = 7200");
    d.Ativa_Adiantamento();
    Instala(false, false);
    ui.expectDlg(mtInformation, "Usuário não possui direitos para alterar este vencimento !");
    d.SpeedButton7->userClick();
  });
  // 7100 is the key returned for the unsaved title, and it must not have reached the stored
  // advance.
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "SEQUENCIAL_TITULO_PAGAR = 7100"), 0);
}

// The advance's title entered on the payables themselves: the detail opens
// on the advance's values with the supplier and the local company locked,
// and the title the clerk saves there is linked to the advance.
TEST_F(TituloDoAdiantamento, TheTitleIsEnteredOnThePayables) {
  // Instala is not called here, so the default factory stays in place and the button opens the
  // real payables detail.
  InsereOrdem({101});
  InsereAdiantamento(1, 1500, 1, ", CODIGO_EMPENHO", ", 4100");
  db.exec("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES (1, 'VORTA')");
  AbreLista();
  // The key is not known beforehand. It is read inside the modal form and kept out here for the
  // checks after the form and the detail have closed.
  Variant chave;
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
      TQuery* titulo = t.Titulo();
      EXPECT_EQ(titulo->FieldByName("VALOR")->AsFloat(), 1500);
      EXPECT_EQ(titulo->FieldByName("ORIGEM")->AsString(), "A");
      EXPECT_EQ(titulo->FieldByName("NUMERO_TITULO")->AsString(), "101");
      EXPECT_FALSE(t.DBEdit2->Enabled());
      EXPECT_FALSE(t.b_Fornecedor->Enabled());
      EXPECT_TRUE(t.DBEdit7->ReadOnly);
      // The new title has its key before it is saved, so it can be read ahead of the click that
      // saves and closes the form.
      chave = titulo->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
      t.B_Grava->userClick();
    });
    d.SpeedButton7->userClick();
  });
  // Guards the queries below, which build their conditions from the key's text.
  ASSERT_FALSE(chave.IsNull());
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = " + chave.AsString() +
                                                   " AND ORIGEM = 'A' AND VALOR = 1500"),
            1);
  EXPECT_EQ(
      db.count("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO",
               "ID_ADIANTAMENTO_COMPRA_GADO = 1 AND SEQUENCIAL_TITULO_PAGAR = " + chave.AsString()),
      1);
}

}  // namespace
}  // namespace vorta
