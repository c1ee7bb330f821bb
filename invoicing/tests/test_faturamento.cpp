// The invoicing screen: the list of romaneios by state and period, the
// company, the refresh timer, the billing-date control and the MDF-e tab.
#include <gtest/gtest.h>

#include "edocs/console/U_eDoc.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/core/Classes.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"

using namespace vorta;

namespace {

using Estado = InvoicingTest::Estado;

class Faturamento : public InvoicingTest {
 protected:
  // One romaneio in each state, today, for company 1.
  void QuatroEstados() {
    Romaneio(101, Estado::Pendente);
    Romaneio(102, Estado::Apto);
    Romaneio(103, Estado::Faturado);
    Romaneio(104, Estado::Autorizado);
  }
  void Estados(TF_Faturamento& f, bool p, bool a, bool fa, bool au) {
    auto poe = [](TCheckBox* c, bool v) {
      if (c->Checked() != v) c->userClick();
    };
    poe(f.cbPendentes, p);
    poe(f.cbAptosFaturar, a);
    poe(f.cbFaturados, fa);
    poe(f.cbAutorizados, au);
  }
};

TEST_F(Faturamento, OpensOnTheInvoicingTabListingPendingRomaneiosOfTheSessionCompany) {
  QuatroEstados();
  Romaneio(201, Estado::Pendente, kHoje + 0.5, 2);
  TF_Faturamento& f = Abre();
  EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
  EXPECT_FALSE(f.tbsExpedicao->TabVisible);
  EXPECT_EQ(f.combo_empresas->Text(), "( 01) FRIGORIFICO UM");
  // The company shown is the one its field holds, as any data control's.
  EXPECT_EQ(f.combo_empresas->Field()->AsFloat(), 1);
  EXPECT_EQ(f.vRamoAtividade, "FRIG");
  EXPECT_EQ(Lista(), std::vector<int>{101});
  EXPECT_TRUE(f.pnl_dataFaturamentoOriginal->Visible());
  EXPECT_FALSE(f.pnl_DataFaturamento->Visible());
  EXPECT_EQ(f.RuzaviDateTimeEdit3->Text(), "15/03/2024");
  EXPECT_FALSE(f.Timer1->Enabled());
  // "&Sair" then "&Localiza" side by side; the hidden buttons take no room.
  EXPECT_EQ(f.B_Sair->Left, 0);
  EXPECT_EQ(f.B_Localiza->Left, f.B_Sair->Width);
  EXPECT_FALSE(f.b_ordem_entrega->Visible());  // the delivery order is the farms' (AGRI)
  // The two satellites other screens reach through their globals live as
  // long as the screen, owned by the application.
  ASSERT_NE(F_Nota_Faturada, nullptr);
  ASSERT_NE(F_Faturamento_Impressao_Parametros, nullptr);
  EXPECT_EQ(F_Nota_Faturada->Owner(), &Application());
  EXPECT_EQ(F_Faturamento_Impressao_Parametros->Owner(), &Application());
  f.Free();
  EXPECT_EQ(F_Nota_Faturada, nullptr);
  EXPECT_EQ(F_Faturamento_Impressao_Parametros, nullptr);
}

// The pop-up menu's shortcuts reach the invoicing tab's buttons from
// anywhere on the form, and F9 searches again.
TEST_F(Faturamento, ShortcutsPressTheButtonsOfTheInvoicingTab) {
  Romaneio(1601, Estado::Pendente);
  TF_Faturamento& f = Abre();
  const struct {
    Word tecla;
    const char* mensagem;
  } casos[] = {
      {'F', "Não foi selecionado um romaneio para gerar as notas fiscais."},
      {'P', "Não foi selecionado um romaneio para exibir os pedidos."},
      {'D', "Selecione um romaneio para continuar."},
      {'E', "Não foi selecionado um romaneio para realizar o Fechamento."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    ui.expectDlg(mtWarning, c.mensagem);
    f.pressKey(c.tecla, ssCtrl);
    ui.verifyAllConsumed();
  }
  Romaneio(1602, Estado::Pendente);
  f.pressKey(VK_F9);
  EXPECT_EQ(Lista().size(), 2u);
}

TEST_F(Faturamento, StateBoxesSelectWhichRomaneiosAreListed) {
  QuatroEstados();
  TF_Faturamento& f = Abre();
  struct Caso {
    bool p, a, fa, au;
    std::vector<int> lista;
  };
  const Caso casos[] = {
      {false, true, false, false, {102}},
      {false, false, true, false, {103}},
      {false, false, false, true, {104}},
      {false, false, false, false, {}},
      {true, true, true, true, {104, 103, 102, 101}},
  };
  for (const Caso& c : casos) {
    Estados(f, c.p, c.a, c.fa, c.au);
    EXPECT_EQ(Lista(), c.lista) << c.p << c.a << c.fa << c.au;
  }
  // A slaughterhouse's search goes back to the romaneio it stood on (101,
  // the first one listed when only "Pendentes" was ticked).
  EXPECT_EQ(f.Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 101);
  EXPECT_EQ(f.Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString(), "P");
}

// A romaneio is ready once plate, state and seal are filled; with freight
// modality 9 the seal alone will do; a release for invoicing makes it ready
// before its notes exist.
TEST_F(Faturamento, WhatMakesARomaneioReadyToInvoice) {
  struct Caso {
    int romaneio;
    const char* preparo;  // on the pending romaneio (:R): plate ABC1234/MS, no seal
    const char* estado;
  };
  const Caso casos[] = {
      {401, "", "P"},
      {402, "UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L' WHERE SEQUENCIAL_ROMANEIO = :R", "A"},
      {403,
       "UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L', PLACA_VEICULO = NULL "
       "WHERE SEQUENCIAL_ROMANEIO = :R",
       "P"},
      {404,
       "UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L', PLACA_VEICULO = NULL, UF_PLACA = NULL, "
       "CODIGO_MODALIDADE_FRETE = 9 WHERE SEQUENCIAL_ROMANEIO = :R",
       "A"},
      {405,
       "UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, CODIGO_MODALIDADE_FRETE = 9 "
       "WHERE SEQUENCIAL_ROMANEIO = :R",
       "P"},
      {406,
       "UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, "
       "USUARIO_LIBERACAO_FATURAMENTO = 'FATURISTA' WHERE SEQUENCIAL_ROMANEIO = :R",
       "A"},
  };
  for (const Caso& c : casos) {
    Romaneio(c.romaneio, Estado::Pendente);
    if (*c.preparo) db.exec(c.preparo, {{"R", Variant(c.romaneio)}});
  }
  TF_Faturamento& f = Abre();
  Estados(f, true, true, true, true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.romaneio);
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(c.romaneio)));
    EXPECT_EQ(f.Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString(), c.estado);
  }
}

TEST_F(Faturamento, ListCountsAMasterWithItsChildrenAndLeavesOutCancelledAndReturned) {
  Romaneio(301, Estado::Apto);
  Romaneio(302, Estado::Faturado);  // children of 301: counted under it, never listed
  Romaneio(306, Estado::Pendente);
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 301 WHERE "
      "SEQUENCIAL_ROMANEIO IN (302, 306)");
  Romaneio(303, Estado::Apto);
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 303");
  Romaneio(304, Estado::Faturado);
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 3040)");
  Romaneio(305, Estado::Apto);  // nothing left to invoice
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_FATURAR = 0 WHERE SEQUENCIAL_PEDIDO = "
      "3050");
  TF_Faturamento& f = Abre();
  Estados(f, true, true, true, true);
  ASSERT_EQ(Lista(), std::vector<int>{301});
  TQuery& q = *f.Q_Romaneio;
  EXPECT_EQ(q.FieldByName("PEDIDOS")->AsInteger(), 3);
  EXPECT_EQ(q.FieldByName("PEDIDOS_FATURADOS")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("NOTAS_FISCAIS")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("RM")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("TIPO_ROMANEIO")->AsString(), "A");
}

TEST_F(Faturamento, PeriodsFollowTheServerDay) {
  // Friday 15/03/2024: this week starts on Monday 11/03, last month is February.
  struct Caso {
    const char* periodo;
    const char* inicial;
    const char* final;
  };
  const Caso casos[] = {
      {"Hoje", "15/03/2024", "15/03/2024"},        {"Ontem", "14/03/2024", "14/03/2024"},
      {"Esta Semana", "11/03/2024", "15/03/2024"}, {"Semana Passada", "04/03/2024", "10/03/2024"},
      {"Este Mês", "01/03/2024", "15/03/2024"},    {"Mês Passado", "01/02/2024", "29/02/2024"},
  };
  Romaneio(401, Estado::Pendente, kHoje - 5 + 0.25);  // Sunday 10/03
  TF_Faturamento& f = Abre();
  for (const Caso& c : casos) {
    f.ComboPeriodo->userSelect(c.periodo);
    EXPECT_EQ(f.DataInicial->Text(), c.inicial) << c.periodo;
    EXPECT_EQ(f.DataFinal->Text(), c.final) << c.periodo;
    bool dentro =
        std::string(c.periodo) == "Semana Passada" || std::string(c.periodo) == "Este Mês";
    EXPECT_EQ(Lista(), dentro ? std::vector<int>{401} : std::vector<int>{}) << c.periodo;
  }
}

TEST_F(Faturamento, CustomPeriodChecksItsDates) {
  Romaneio(501, Estado::Pendente, kHoje - 20);
  TF_Faturamento& f = Abre();
  f.ComboPeriodo->userSelect("Periodo Personalizado");
  EXPECT_TRUE(f.pnData->Visible());
  f.DataInicial->typeText("");
  ui.expectDlg(mtWarning, "Data Inicial e Data Final não podem ser nulas !");
  f.B_Localiza->userClick();
  EXPECT_FALSE(f.Q_Romaneio->Active());
  f.DataInicial->typeText("20/02/2024");
  f.DataFinal->typeText("01/02/2024");
  ui.expectDlg(mtWarning, "Data inicial não pode ser maior que a final !");
  f.B_Localiza->userClick();
  f.DataInicial->typeText("01/02/2024");
  f.DataFinal->typeText("29/02/2024");
  pressKey(VK_F9);
  EXPECT_EQ(Lista(), std::vector<int>{501});
}

TEST_F(Faturamento, CompanyChangeListsThatCompanyAndAllListsEveryCompany) {
  Romaneio(601, Estado::Pendente, kHoje + 0.3, 1);
  Romaneio(602, Estado::Pendente, kHoje + 0.4, 2);
  TF_Faturamento& f = Abre();
  f.combo_empresas->userSelect("( 02) COMERCIAL DOIS");
  EXPECT_EQ(f.empresa, 2);
  EXPECT_EQ(f.vRamoAtividade, "COME");
  EXPECT_EQ(Lista(), std::vector<int>{602});
  f.combo_empresas->userSelect("<Todas>");
  EXPECT_EQ(f.empresa, 1);  // the session's company
  EXPECT_EQ(f.vRamoAtividade, "FRIG");
  EXPECT_EQ(Lista(), (std::vector<int>{601, 602}));
}

// The sales parameters follow the company picked ("<Todas>": the session's
// company): the Multi CTe and monitoring buttons with their list columns,
// and the billing date is read again.
TEST_F(Faturamento, CompanyChangeTakesThatCompanysButtonsAndBillingDate) {
  Parametro("ATIVAR_INTEGRACAO_MULTI_CTE", "1", 2);
  Parametro("UTILIZA_MONITORAMENTO_VIAGEM", "1", 2);
  Parametro("LAYOUT_INTEGRACAO", "'T'", 2);
  TF_Faturamento& f = Abre();
  ASSERT_FALSE(f.b_MultiCTe->Visible());
  ASSERT_FALSE(f.b_Monitoramento->Visible());
  const struct {
    const char* empresa;
    bool botoes;
  } casos[] = {
      {"( 02) COMERCIAL DOIS", true},
      {"<Todas>", false},
      {"( 02) COMERCIAL DOIS", true},
      {"( 01) FRIGORIFICO UM", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.empresa);
    f.RuzaviDateTimeEdit3->SetText("");
    f.combo_empresas->userSelect(c.empresa);
    EXPECT_EQ(f.b_MultiCTe->Visible(), c.botoes);
    EXPECT_EQ(f.grdRomaneioMultiCTe->Visible, c.botoes);
    if (c.botoes) {
      EXPECT_EQ(f.b_MultiCTe->Left, f.pnlBotoesFuncoes->Width - f.b_MultiCTe->Width);
    }
    EXPECT_EQ(f.b_Monitoramento->Visible(), c.botoes);
    EXPECT_EQ(f.grdRomaneioMonitoramento->Visible, c.botoes);
    EXPECT_EQ(f.RuzaviDateTimeEdit3->Text(), "15/03/2024");
  }
}

// The billing-date control is each company's: picking a company that keeps
// it shows its date panel and holds its invoicing to an opened date;
// picking one that does not takes the plain date back.
TEST_F(Faturamento, CompanyChangeTakesThatCompanysBillingDateControl) {
  Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO", "1", 2);
  Romaneio(1901, Estado::Apto, kHoje + 0.3, 2);
  TF_Faturamento& f = Abre();
  ASSERT_TRUE(f.pnl_dataFaturamentoOriginal->Visible());
  f.combo_empresas->userSelect("( 02) COMERCIAL DOIS");
  EXPECT_TRUE(f.pnl_DataFaturamento->Visible());
  EXPECT_FALSE(f.pnl_dataFaturamentoOriginal->Visible());
  EXPECT_EQ(f.pnlTopoPrincipalFaturamento->Height, 130);
  EXPECT_EQ(f.RuzaviDateTimeEdit3_new->Text(), "15/03/2024");
  EXPECT_TRUE(f.btn_abrir->Enabled());  // the day is not opened yet
  f.cbAptosFaturar->userClick();
  Marca(f.grdRomaneioDBTableView1, 1901);
  ui.expectDlg(mtWarning,
               "Operação não permitida! A Data de Faturamento escolhida não foi aberta!");
  f.b_faturar->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);

  f.combo_empresas->userSelect("( 01) FRIGORIFICO UM");
  EXPECT_TRUE(f.pnl_dataFaturamentoOriginal->Visible());
  EXPECT_FALSE(f.pnl_DataFaturamento->Visible());
  EXPECT_EQ(f.pnlTopoPrincipalFaturamento->Height, 68);
}

// Under "<Todas>" the screen works with the session company's sales
// parameters, also after the list is searched: none is a company of its own
// whose checks would all be off.
TEST_F(Faturamento, AllCompaniesKeepTheSessionCompanysParametersThroughTheSearch) {
  Parametro("HORA_SAIDA_FATURAMENTO", "1");
  Romaneio(1801, Estado::Apto);
  TF_Faturamento& f = Abre();
  f.combo_empresas->userSelect("<Todas>");
  f.cbAptosFaturar->userClick();
  Marca(f.grdRomaneioDBTableView1, 1801);
  ui.expectDlg(
      mtWarning,
      "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".");
  f.b_faturar->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
}

// A company that expedites by hand opens on the expedition tab; changing to
// it or away from it shows that company's tabs, never a page without its tab.
TEST_F(Faturamento, CompanyChangeShowsTheTabsOfThatCompany) {
  Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", "1", 2);
  TF_Faturamento& f = Abre();
  ASSERT_FALSE(f.tbsExpedicao->TabVisible);
  f.combo_empresas->userSelect("( 02) COMERCIAL DOIS");
  EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
  EXPECT_TRUE(f.tbsExpedicao->TabVisible);
  EXPECT_TRUE(f.tbsRomaneio->TabVisible);
  f.combo_empresas->userSelect("( 01) FRIGORIFICO UM");
  EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
  EXPECT_FALSE(f.tbsExpedicao->TabVisible);
  EXPECT_FALSE(f.tbsRomaneio->TabVisible);
}

TEST_F(Faturamento, TimerSearchesOnlyWhenAutomaticSearchIsOnAndForSlaughterhouses) {
  struct Caso {
    const char* automatica;
    int empresa;
    bool antes, depois;
  };
  const Caso casos[] = {
      {"0", 1, true, true},    // no timer: searched once on opening
      {"1", 1, false, true},   // first search comes with the timer
      {"1", 2, false, false},  // other branches never re-search from it
  };
  for (const Caso& c : casos) {
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:E); END;", {{"E", Variant(c.empresa)}});
    Parametro("PESQUISA_AUTOMATICA_ROMANEIO", c.automatica, c.empresa);
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.ROMANEIO");
    Romaneio(700 + c.empresa, Estado::Pendente, kHoje + 0.3, c.empresa);
    TF_Faturamento& f = Abre();
    EXPECT_EQ(f.Timer1->Enabled(), std::string(c.automatica) == "1");
    EXPECT_EQ(!Lista().empty(), c.antes) << c.automatica << " " << c.empresa;
    clock.AdvanceSeconds(61);
    Application().ProcessMessages();
    EXPECT_EQ(!Lista().empty(), c.depois) << c.automatica << " " << c.empresa;
    f.Free();
  }
}

// The timer works on the company of the romaneio the clerk stands on.
TEST_F(Faturamento, TimerTakesTheCompanyOfTheFocusedRomaneio) {
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(2); END;");
  Parametro("PESQUISA_AUTOMATICA_ROMANEIO", "1", 2);
  Romaneio(1701, Estado::Pendente, kHoje + 0.3, 1);
  Romaneio(1702, Estado::Pendente, kHoje + 0.4, 2);
  TF_Faturamento& f = Abre();
  f.combo_empresas->userSelect("<Todas>");
  ASSERT_EQ(Lista().size(), 2u);
  ASSERT_TRUE(f.Timer1->Enabled());
  for (int linha : {1, 0}) {
    f.grdRomaneioDBTableView1->userClickRow(linha);
    const double focada = f.Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
    f.empresa = 0;
    clock.AdvanceSeconds(61);
    Application().ProcessMessages();
    EXPECT_EQ(f.empresa, focada);
  }
}

TEST_F(Faturamento, TimerLeavesTheListAloneWhileTheDashboardShowsNotes) {
  Parametro("PESQUISA_AUTOMATICA_ROMANEIO", "1");
  Romaneio(801, Estado::Pendente);
  TF_Faturamento& f = Abre();
  f.SetexibindoNotasPaineis(1);
  f.RuzaviDateTimeEdit3->SetText("");
  clock.AdvanceSeconds(61);
  Application().ProcessMessages();
  EXPECT_EQ(Lista(), std::vector<int>{});
  EXPECT_EQ(f.RuzaviDateTimeEdit3->Text(), "15/03/2024");
}

TEST_F(Faturamento, ButtonsThatNeedOneTickedRomaneioRefuseOtherwise) {
  QuatroEstados();
  TF_Faturamento& f = Abre();
  Estados(f, true, true, true, true);
  ui.expectDlg(mtWarning, "Não foi selecionado um romaneio para realizar o Fechamento.");
  f.b_fechamento->userClick();
  ui.expectDlg(mtWarning, "Selecione um romaneio para continuar.");
  f.b_eDoc->userClick();
  Marca(f.grdRomaneioDBTableView1, 101);
  Marca(f.grdRomaneioDBTableView1, 104);
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 2);
  ui.expectDlg(mtWarning, "É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");
  f.b_fechamento->userClick();
  // A pending romaneio among the ticked ones stops the console; the ticks
  // never reach the database.
  ui.expectDlg(mtWarning,
               "Para continuar todos os romaneios selecionados devem estar na situação "
               "\"Faturado\" ou \"Autorizado\".");
  f.b_eDoc->userClick();
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 14"), 1);  // 104 came first in the list
  f.InverteSelecaoRomaneios();
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 2);
  f.MarcaTodosRomaneios(0);
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 0);
}

TEST_F(Faturamento, ClosingDecidesFreightModeAndRestartsTheTimerAfterTheDetailScreen) {
  Parametro("PESQUISA_AUTOMATICA_ROMANEIO", "1");
  Romaneio(1401, Estado::Apto);
  TF_Faturamento& f = Abre();
  f.cbAptosFaturar->userClick();
  struct Caso {
    const char* fechamentoFrete;
    int modalidade;
    int cobrarFrete;
    bool frete;
  };
  const Caso casos[] = {
      {"0", 0, 0, false}, {"1", 0, 0, true},  {"1", 3, 1, true},
      {"1", 3, 0, false}, {"1", 1, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.modalidade) + "/" + std::to_string(c.cobrarFrete));
    Parametro("FECHAMENTO_FRETE_FATURAMENTO", c.fechamentoFrete);
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = :M",
            {{"M", Variant(c.modalidade)}});
    db.exec("UPDATE VORTA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = :C", {{"C", Variant(c.cobrarFrete)}});
    f.B_Localiza->userClick();
    Marca(f.grdRomaneioDBTableView1, 1401);
    f.grava_romaneio = true;
    bool freteAoAbrir = !c.frete, gravaAoAbrir = c.frete, timerAoAbrir = true;
    ui.onModal<TF_Faturamento_Detalhe_Romaneio>([&](TF_Faturamento_Detalhe_Romaneio& d) {
      freteAoAbrir = f.frete;
      gravaAoAbrir = f.grava_romaneio;
      timerAoAbrir = f.Timer1->Enabled();
      d.B_Sair->userClick();
    });
    f.b_fechamento->userClick();
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(freteAoAbrir, c.frete);
    EXPECT_EQ(gravaAoAbrir, !c.frete);
    EXPECT_FALSE(timerAoAbrir);
    EXPECT_TRUE(f.Timer1->Enabled());
  }
}

TEST_F(Faturamento, ClosingRefusesTransferOrderRomaneiosAndOpenReaderItems) {
  Romaneio(1501, Estado::Apto);
  TF_Faturamento& f = Abre();
  f.cbAptosFaturar->userClick();
  struct Caso {
    const char* preparo;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"INSERT INTO VORTA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, TRANSF_ROMANEIO) "
       "VALUES (1, 1501)",
       mtInformation,
       "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
       "Transferência Abate"},
      {"UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, MODO_EMBARQUE = 'L'", mtError,
       "Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, "
       "verifique! "},
  };
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'L'");
  for (const Caso& c : casos) {
    db.exec("DELETE FROM VORTA_PCP.ORDEM_TRANSFERENCIA");
    db.exec(c.preparo);
    f.B_Localiza->userClick();
    Marca(f.grdRomaneioDBTableView1, 1501);
    ui.expectDlg(c.tipo, c.mensagem);
    f.b_fechamento->userClick();
    EXPECT_TRUE(takeErrors().empty()) << c.mensagem;  // the detail screen is never reached
  }
}

TEST_F(Faturamento, ConsoleOpensOnTheNotesOfTheTickedRomaneiosAndTheirChildren) {
  Romaneio(901, Estado::Faturado);
  Romaneio(902, Estado::Autorizado);
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 901 WHERE "
      "SEQUENCIAL_ROMANEIO = 902");
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
      "FORMA_EMISSAO) SELECT SEQUENCIAL_NOTA_SAIDA, 1, 'D', 1 FROM VORTA_MAT.NOTA_SAIDA");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = SEQUENCIAL_NOTA_SAIDA");
  TF_Faturamento& f = Abre();
  Estados(f, false, false, true, true);
  Marca(f.grdRomaneioDBTableView1, 901);
  f.SetexibindoNotasPaineis(1);
  std::vector<int> romaneios;
  ui.onModal<TF_eDoc>([&](TF_eDoc& console) {
    EXPECT_EQ(F_eDoc, &console);
    EXPECT_EQ(console.Owner(), &f);
    EXPECT_EQ(console.vParametroDataFaturamento, 0);
    for (console.Q_Romaneio->First(); !console.Q_Romaneio->Eof(); console.Q_Romaneio->Next())
      romaneios.push_back(console.Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    console.Close();
  });
  f.b_eDoc->userClick();
  EXPECT_EQ(romaneios, (std::vector<int>{901, 902}));
  EXPECT_EQ(F_eDoc, nullptr);
  EXPECT_EQ(f.exibindoNotasPaineis(), 0);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 14"), 0);
}

// With the billing-date control on, the console works on the screen's
// billing date and company.
TEST_F(Faturamento, ConsoleTakesTheBillingDateAndCompanyOfTheControl) {
  Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO", "1");
  Romaneio(951, Estado::Faturado);
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
      "FORMA_EMISSAO) SELECT SEQUENCIAL_NOTA_SAIDA, 1, 'D', 1 FROM VORTA_MAT.NOTA_SAIDA");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = SEQUENCIAL_NOTA_SAIDA");
  TF_Faturamento& f = Abre();
  Estados(f, false, false, true, false);
  Marca(f.grdRomaneioDBTableView1, 951);
  bool aberto = false;
  ui.onModal<TF_eDoc>([&](TF_eDoc& console) {
    aberto = true;
    EXPECT_EQ(console.vParametroDataFaturamento, 1);
    EXPECT_EQ(console.vDataFaturamento, "15/03/2024");
    EXPECT_EQ(console.vCodigoEmpresa, 1);
    console.Close();
  });
  f.b_eDoc->userClick();
  EXPECT_TRUE(aberto);
  EXPECT_EQ(F_eDoc, nullptr);
}

TEST_F(Faturamento, BillingDateControlOpensAndClosesTheDayAndCountsItsNotes) {
  Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO", "1");
  Romaneio(1001, Estado::Faturado);
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES "
      "(1, 'P', 2)");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 1");
  TF_Faturamento& f = Abre();
  EXPECT_TRUE(f.pnl_DataFaturamento->Visible());
  EXPECT_FALSE(f.pnl_dataFaturamentoOriginal->Visible());
  EXPECT_EQ(f.pnlTopoPrincipalFaturamento->Height, 130);
  EXPECT_EQ(f.RuzaviDateTimeEdit3_new->Text(), "15/03/2024");
  EXPECT_EQ(f.DBTXT_Contingencia->Text(), "1");
  EXPECT_EQ(f.DBTXT_Faturadas->Text(), "0");  // its order is not invoiced
  EXPECT_FALSE(f.pnl_EtiquetaSituacaoFat->Visible());
  EXPECT_TRUE(f.btn_abrir->Enabled());
  EXPECT_FALSE(f.btn_Fechar->Enabled());

  ui.expectDlg(mtConfirmation, "Deseja Abrir o Faturamento do dia 15/03/2024?").reply(mrNo);
  f.btn_abrir->userClick();
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO"), 0);
  ui.expectDlg(mtConfirmation, "Deseja Abrir o Faturamento do dia 15/03/2024?").reply(mrYes);
  f.btn_abrir->userClick();
  EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption, "ABERTO");
  EXPECT_FALSE(f.btn_abrir->Enabled());
  EXPECT_TRUE(f.btn_Fechar->Enabled());

  // A contingency note not yet sent makes the closing ask; "No" keeps it open.
  ui.expectDlg(mtConfirmation, "Deseja Fechar o Faturamento do dia 15/03/2024?").reply(mrYes);
  ui.expectDlg(mtConfirmation,
               "Encontramos notas em contingência que não foram transmitidas ainda. Deseja "
               "continuar?")
      .reply(mrNo);
  f.btn_Fechar->userClick();
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO", "SITUACAO = 'A'"), 1);
  ui.expectDlg(mtConfirmation, "Deseja Fechar o Faturamento do dia 15/03/2024?").reply(mrYes);
  ui.expectDlg(mtConfirmation,
               "Encontramos notas em contingência que não foram transmitidas ainda. Deseja "
               "continuar?")
      .reply(mrYes);
  f.btn_Fechar->userClick();
  EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption, "FECHADO");
  EXPECT_TRUE(f.btn_abrir->Enabled());
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO", "SITUACAO = 'F'"), 1);
}

TEST_F(Faturamento, MDFeTabListsAuthorisedRomaneiosAndCreatesTheirManifest) {
  Romaneio(1101, Estado::Autorizado);
  Romaneio(1102, Estado::Faturado);  // a note not yet authorised: never listed
  Romaneio(1103, Estado::Autorizado);
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE "
      "SEQUENCIAL_ROMANEIO = 1103");  // without carrier: never listed
  TF_Faturamento& f = Abre();
  f.pgcPrincipal->userSelect(f.tbsMDFe);
  EXPECT_EQ(ListaMDFe(), std::vector<int>{1101});

  ui.expectDlg(mtWarning, "Não foi selecionado um Romaneio para gerar o MDFe.");
  f.btnGerarMDFe->userClick();
  Marca(f.grdMDFeDBTableView1, 1101);
  ui.expectDlg(mtInformation, "Operação concluída.");
  f.btnGerarMDFe->userClick();
  EXPECT_EQ(db.count("VORTA_FIS.MDFE", "SEQUENCIAL_ROMANEIO = 1101"), 1);
  EXPECT_EQ(ListaMDFe(), std::vector<int>{});  // only "Sem MDFe" is ticked

  db.exec(
      "UPDATE VORTA_FIS.MDFE SET TIPO_TRANSPORTADOR = 'NS', FORMA_EMISSAO = 2, "
      "SITUACAO_FECHAMENTO = 'A'");
  f.cbMDFeAbertos->userClick();
  ASSERT_EQ(ListaMDFe(), std::vector<int>{1101});
  EXPECT_EQ(f.Q_MDFe->FieldByName("SITUACAO_DESCRICAO")->AsString(), "Aberto");
  EXPECT_EQ(f.Q_MDFe->FieldByName("DESC_TIPO_TRANSPORTADOR")->AsString(), "Não selecionado");
  EXPECT_EQ(f.Q_MDFe->FieldByName("DESCRICAO_FORMA_EMISSAO")->AsString(), "Contingência");
  EXPECT_EQ(f.Q_MDFe->FieldByName("DESC_SITUACAO")->AsString(), "Aberto");
  f.SpeedButton11->userClick();
  ui.expectDlg(mtWarning, "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  f.btnGerarMDFe->userClick();
  ui.expectDlg(mtWarning, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  f.b_eDocMDFe->userClick();
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 16"), 1);
}

TEST_F(Faturamento, MDFeRowsTakeTheColourOfTheirManifestState) {
  Romaneio(1301, Estado::Autorizado);
  Romaneio(1302, Estado::Autorizado);
  Romaneio(1303, Estado::Autorizado);
  Romaneio(1304, Estado::Autorizado);
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SITUACAO_MDFE) "
      "VALUES (31, 1302, 7, 'A')");
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SITUACAO_MDFE) "
      "VALUES (32, 1303, 8, 'C')");
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SITUACAO_MDFE) "
      "VALUES (33, 1304, 9, NULL)");
  TF_Faturamento& f = Abre();
  f.pgcPrincipal->userSelect(f.tbsMDFe);
  f.cbMDFeAbertos->userClick();
  f.cbMDFeEmitidos->userClick();
  f.cbMDFeCancelados->userClick();
  ASSERT_EQ(ListaMDFe(), (std::vector<int>{1301, 1302, 1303, 1304}));
  TcxGridDBTableView* v = f.grdMDFeDBTableView1;
  TcxGridDBColumn* coluna = v->GetColumnByFieldName("SEQUENCIAL_ROMANEIO");
  v->userClickRow(0);
  const struct {
    int linha;
    TColor cor;
  } casos[] = {{1, f.cbMDFeEmitidos->Color},
               {2, TColor(2396927)},
               {3, f.cbMDFeAbertos->Color}};  // no state yet counts as open
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    EXPECT_EQ(v->CellStyle(c.linha, coluna).TextColor, c.cor);
  }
  v->userClickRow(1);
  EXPECT_EQ(v->CellStyle(0, coluna).TextColor, clRed);  // still without manifest
  EXPECT_EQ(v->CellStyle(1, coluna).TextColor, clWhite);
  EXPECT_EQ(v->CellStyle(1, coluna).Color, 6956042);

  f.cbSemMDFe->userClick();  // a missing number is never "Abertos"
  EXPECT_EQ(ListaMDFe(), (std::vector<int>{1302, 1303, 1304}));
}

TEST_F(Faturamento, MDFeInTheCompanysNameNeedsTheCompanyAsCarrier) {
  Romaneio(1201, Estado::Autorizado);
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0, "
      "CODIGO_TRANSPORTADORA = 50");
  TF_Faturamento& f = Abre();
  f.pgcPrincipal->userSelect(f.tbsMDFe);
  Marca(f.grdMDFeDBTableView1, 1201);
  // The clerk knows the carrier by its code, not by its record number.
  ui.expectDlg(
      mtWarning,
      "Não é possível gerar o MDFe porque a transportadora \"50 - TRANSPORTES CINCO\" está "
      "configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada "
      "uma transportadora com o mesmo CNPJ cadastrado.");
  f.btnGerarMDFe->userClick();
  EXPECT_EQ(db.count("VORTA_FIS.MDFE"), 0);

  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) "
      "VALUES (6, 'FRIGORIFICO UM', '11111111000111')");
  ui.expectDlg(mtInformation, "Operação concluída.");
  f.btnGerarMDFe->userClick();
  EXPECT_EQ(db.count("VORTA_FIS.MDFE", "SEQUENCIAL_ROMANEIO = 1201"), 1);
}

TEST_F(Faturamento, OrdersButtonShowsTheTickedRomaneiosOrders) {
  Romaneio(1301, Estado::Pendente);
  Romaneio(1302, Estado::Pendente);
  TF_Faturamento& f = Abre();
  Marca(f.grdRomaneioDBTableView1, 1302);
  ui.onModal<TF_Faturamento_Detalhe>([](TF_Faturamento_Detalhe& d) {
    ASSERT_EQ(d.Q_Pedido->RecordCount(), 1);
    EXPECT_EQ(d.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 13020);
    d.B_Sair->userClick();
  });
  f.b_Pedidos->userClick();
  EXPECT_EQ(F_Faturamento_Detalhe, nullptr);
  // The screen goes on working.
  Romaneio(1303, Estado::Pendente);
  f.B_Localiza->userClick();
  EXPECT_EQ(Lista().size(), 3u);
}

}  // namespace
