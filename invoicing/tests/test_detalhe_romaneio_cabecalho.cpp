// The romaneio detail screen's header: each code field looked up on leaving
// it (names beside the codes, refusals of unknown or inactive entries), the
// vehicle's usual crew, the truck weighing, the searches behind the buttons
// and F3, and the transport data of the MDF-e.
#include <gtest/gtest.h>

#include <functional>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// The common end of the refusals for an inactive carrier or employee. It begins and ends with a
// blank that belongs to the message: the tests put the start, such as "Atenção! Essa
// Transportadora", directly before it.
constexpr const char* kInativada =
    " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";

// Shared ground of the header tests: romaneio 3001 plus carriers, employees and vehicles to type
// into it, some of them inactive. NoDetalhe carries the tests through the screen, from marking the
// row to leaving it, and Campo reads what the screen put into the row.
class CabecalhoRomaneio : public InvoicingTest {
 protected:
  CabecalhoRomaneio() {
    Romaneio(3001, Estado::Pendente);
    // Carriers and employees have no active flag of their own here; it is their entity's. Whoever
    // points to 61 is inactive: carrier 7 and employee 23.
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (60, 'ATIVA', 1), "
        "(61, 'INATIVA', 0)");
    // Carrier 6 is active and issues no CT-e, unlike carrier 5, which the romaneio starts with.
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, "
        "ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (6, 'RODOVIARIO SEIS', 60, 0), "
        "(7, 'PARADA SETE', 61, 0)");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES "
        "(21, 'JOAO MOTORISTA', 60), (22, 'PEDRO AJUDANTE', 60), (23, 'ANTIGO', 61)");
    // Vehicles do carry their own flag, and 33 is the inactive one. Only 32 has a trailer plate,
    // and it differs from the truck's own, so a test can tell which of the two was taken.
    db.exec(
        "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, CAPACIDADE_CARGA, "
        "ATIVO_INATIVO, NUMERO_PLACA, PLACA_CARRETA) VALUES "
        "(31, 'TRUCK BAU', 12000, 'A', 'TRK-3101', NULL), (32, 'CARRETA', 30000, 'A', "
        "'CAR-3201', 'REB3202'), (33, 'VELHO', 8000, 'I', 'OLD3301', NULL)");
  }

  // Opens the detail screen on romaneio 3001 (in freight mode from the
  // freight button), runs what the clerk does and leaves it without saving.
  // `alterou`: what the clerk did changed the romaneio, so leaving asks to
  // save it; opening and looking changes nothing.
  void NoDetalhe(const std::function<void(Detalhe&)>& faz, bool modoFrete = false,
                 bool alterou = true) {
    // Reuses the list if it is already open, so a test may call this several times in a loop.
    TF_Faturamento& f = F_Faturamento ? *F_Faturamento : Abre();
    Marca(f.grdRomaneioDBTableView1, 3001);  // leaving without saving took the tick back
    bool aberto = false;
    ui.onModal<Detalhe>([&](Detalhe& d) {
      // Set inside the callback and checked after the click. Without it a screen that did not open
      // would skip the checks of faz in silence.
      aberto = true;
      faz(d);
      // Queued only after faz has run and just before leaving, so the question cannot be used up
      // by something the clerk did earlier. A wrong `alterou` shows up either as an unexpected
      // question or as one never asked.
      if (alterou)
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    if (modoFrete)
      Application().Dispatch([&] { f.b_frete->Click(); });
    else
      f.b_fechamento->userClick();
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(takeErrors().empty());
  }

  // Reads the row being edited, not the database, so it shows what a lookup filled in before
  // anything is saved. A null field reads as "".
  static std::string Campo(Detalhe& d, const char* nome) {
    return d.MainTable->FieldByName(nome)->AsString();
  }
};

TEST_F(CabecalhoRomaneio, LeavingTheCarrierFillsItsNameOrRefusesIt) {
  struct Caso {
    const char* codigo;
    const char* mensagem;  // nullptr: accepted
    const char* razaoSocial;
  };
  // The inactive carrier comes last: its refused code stays in the field while the screen is left.
  const Caso casos[] = {
      {"6", nullptr, "RODOVIARIO SEIS"},
      {"99", nullptr, ""},  // unknown: no name, no message
      {"", nullptr, ""},
      {"7", "Atenção! Essa Transportadora", "PARADA SETE"},
  };
  NoDetalhe([&](Detalhe& d) {
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL"), "TRANSPORTES CINCO");  // the show looked it up
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.codigo);
      // The lookup runs on leaving the field, so the dialog has to be expected before the code is
      // typed.
      if (c.mensagem) ui.expectDlg(mtError, std::string(c.mensagem) + kInativada);
      d.DBEdit2->typeAndLeave(c.codigo);
      EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA"), c.codigo);  // a refusal keeps it typed
      // The refused carrier's name is filled in all the same; the clerk sees whom the message is
      // about.
      EXPECT_EQ(Campo(d, "RAZAO_SOCIAL"), c.razaoSocial);
      // Checked in each turn, so that a dialog that did not come is blamed on its own case and not
      // on a later one.
      ui.verifyAllConsumed();
    }
  });
}

TEST_F(CabecalhoRomaneio, TheCarrierDecidesTheCTeOrderAndTheTransportPage) {
  // Carrier 6 now issues CT-e and, with the next statement, MDF-e as well, while carrier 5 issues
  // only CT-e. Changing from 5 to 6 thus adds the transport page and leaves the CT-e field alone.
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1 WHERE "
      "SEQUENCIAL_TRANSPORTADORA = 6");
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1 WHERE "
      "SEQUENCIAL_TRANSPORTADORA = 6");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_CTE_PEDIDO = 77");
  NoDetalhe([&](Detalhe& d) {
    EXPECT_TRUE(d.DBEdit_PedidoCTe->Visible());  // carrier 5 issues CT-e
    EXPECT_FALSE(d.tbsTransporte->TabVisible);   // but no MDF-e

    d.DBEdit2->typeAndLeave("6");
    EXPECT_TRUE(d.DBEdit_PedidoCTe->Visible());
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_TRUE(d.PageControl1->Visible());
    // The form grows to make room for the pages, which show once a page in them is visible.
    EXPECT_EQ(d.Height, 770);
    // The change of carrier keeps order 77 because carrier 6 issues CT-e too. The next test has
    // the opposite case.
    EXPECT_EQ(Campo(d, "ID_CTE_PEDIDO"), "77");

    // No carrier means neither CT-e nor MDF-e. The order's field is hidden and its value cleared
    // with it, so that no unseen order is saved.
    d.DBEdit2->typeAndLeave("");
    EXPECT_FALSE(d.DBEdit_PedidoCTe->Visible());
    EXPECT_FALSE(d.lblPedidoCTe->Visible());
    EXPECT_TRUE(Campo(d, "ID_CTE_PEDIDO").empty());
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
  });
}

// The CT-e order is the carrier's: a carrier that issues no CT-e takes none,
// and the order of the carrier it replaced is not kept out of sight.
TEST_F(CabecalhoRomaneio, ACarrierWithoutCTeKeepsNoCTeOrder) {
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_CTE_PEDIDO = 77");
  NoDetalhe(
      [&](Detalhe& d) {
        // If the field were hidden from the start, the check after the change would prove nothing.
        // The ASSERT ends only this callback; NoDetalhe still leaves the screen.
        ASSERT_TRUE(d.DBEdit_PedidoCTe->Visible());
        d.DBEdit2->typeAndLeave("6");
        EXPECT_FALSE(d.DBEdit_PedidoCTe->Visible());
        EXPECT_TRUE(Campo(d, "ID_CTE_PEDIDO").empty());
        // After the save nothing is left unsaved, which is why NoDetalhe is told to expect no
        // question.
        d.B_Grava->userClick();
      },
      false, false);
  // The query needs no condition because 3001 is the only romaneio. It confirms that the cleared
  // order reached the table as null and did not merely vanish from the screen.
  auto r = db.exec("SELECT SEQUENCIAL_TRANSPORTADORA, ID_CTE_PEDIDO FROM VORTA_VEN.ROMANEIO");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 6);
  EXPECT_TRUE(r.Rows[0][1].IsNull());
}

TEST_F(CabecalhoRomaneio, ACarrierWithoutMDFeFlagsFollowsTheCompanysOwnCarrier) {
  // The carrier registered with company 1's CNPJ generates MDF-e.
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, "
      "MDFE_GERAR, GERA_MDFE_AUTOMATICO) VALUES (8, 'FROTA PROPRIA', '11111111000111', 1, 1)");
  // Carrier 6 has no MDF-e flags of its own, so the answer is that of carrier 8, whose CGC is
  // company 1's. Company 2 and the company number 0 lead to no such carrier, and the answer is no.
  // The function is static and needs no open screen.
  EXPECT_TRUE(Detalhe::TransportadoraGeraMDFe(Variant(1), Variant(6)));
  EXPECT_FALSE(Detalhe::TransportadoraGeraMDFe(Variant(2), Variant(6)));
  EXPECT_FALSE(Detalhe::TransportadoraGeraMDFe(Variant(0), Variant(6)));
}

TEST_F(CabecalhoRomaneio, LeavingTheVehicleReadsItOrRefusesIt) {
  struct Caso {
    const char* codigo;
    const char* mensagem;
    const char* descricao;
  };
  // The order matters, because a refused code leaves the description of the vehicle read before
  // it. "TRUCK BAU" beside 40 and 33 is still that of 31, while an empty code clears it.
  const Caso casos[] = {
      {"31", nullptr, "TRUCK BAU"},
      {"40", "Atenção! Veículo não localizado. Verifique!", "TRUCK BAU"},
      // Leaving a refused code again refuses it again.
      {"40", "Atenção! Veículo não localizado. Verifique!", "TRUCK BAU"},
      {"33", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", "TRUCK BAU"},
      {"", nullptr, ""},
      {"31", nullptr, "TRUCK BAU"},  // cleared and typed again: read again
  };
  NoDetalhe([&](Detalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.codigo);
      if (c.mensagem) ui.expectDlg(mtWarning, c.mensagem);
      d.DBEdit7->typeAndLeave(c.codigo);
      // The typed code stays in the row even when it is refused; only the description tells which
      // vehicle was last read.
      EXPECT_EQ(Campo(d, "CODIGO_VEICULO"), c.codigo);
      EXPECT_EQ(Campo(d, "VEICULO_DESCRICAO"), c.descricao);
      ui.verifyAllConsumed();
    }
    // The last code accepted is 31, so its 12000 must be in the row, and not the 8000 of the
    // refused 33.
    EXPECT_EQ(d.MainTable->FieldByName("CAPACIDADE_CARGA")->AsFloat(), 12000);
    // An accepted vehicle hands the focus on to the driver.
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_Motorista);
  });
}

TEST_F(CabecalhoRomaneio, AnEmptyCrewTakesTheVehiclesUsualCrew) {
  struct Caso {
    const char* nome;
    // A whole row in SQL: vehicle, driver, deliverer. It is appended to the INSERT as it stands.
    const char* parametro;  // the vehicle's crew row ("" for none)
    const char* motorista;
    const char* entregador;
    const char* placa;  // after leaving the vehicle with the romaneio's plate cleared
  };
  const Caso casos[] = {
      {"DriverAndDeliverer", "(32, 21, 22)", "JOAO MOTORISTA", "PEDRO AJUDANTE", "REB3202"},
      {"DriverOnly", "(32, 21, NULL)", "JOAO MOTORISTA", "", "REB3202"},
      {"NoCrew", "", "", "", "REB3202"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Takes away the crew of the turn before; otherwise "NoCrew" would still find the last one.
    db.exec("DELETE VORTA_VEN.PARAMETRO_EQUIPAMENTO");
    if (*c.parametro)
      db.exec(std::string("INSERT INTO VORTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, "
                          "CODIGO_MOTORISTA, CODIGO_ENTREGADOR) VALUES ") +
              c.parametro);
    NoDetalhe([&](Detalhe& d) {
      // A plate already there is kept when the vehicle is left, so it must be emptied first for
      // the vehicle's to come in.
      d.DBEdit_Placa->typeAndLeave("");
      d.DBEdit7->typeAndLeave("32");
      EXPECT_EQ(Campo(d, "MOTORISTA_NOME"), c.motorista);
      EXPECT_EQ(Campo(d, "ENTREGADOR_NOME"), c.entregador);
      // The code must be empty exactly when no name is expected, so a deliverer's code without a
      // name, or the reverse, fails here.
      EXPECT_EQ(Campo(d, "CODIGO_ENTREGADOR").empty(), *c.entregador == 0);
      // Vehicle 32 has both plates, CAR-3201 and REB3202, and the trailer's is the one taken.
      EXPECT_EQ(Campo(d, "PLACA_VEICULO"), c.placa);
    });
  }
}

TEST_F(CabecalhoRomaneio, TheSameVehicleAgainStillFillsAnEmptiedCrew) {
  // No column list is given, so the values follow the order of the table's columns: vehicle,
  // driver, deliverer.
  db.exec("INSERT INTO VORTA_VEN.PARAMETRO_EQUIPAMENTO VALUES (31, 21, 22)");
  // The romaneio already has vehicle 31, so typing 31 changes nothing in the field. The crew must
  // be filled in on leaving it and not only on a new code.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 31, CODIGO_MOTORISTA = 23");
  NoDetalhe([&](Detalhe& d) {
    // A crew already there is kept.
    d.DBEdit7->typeAndLeave("31");
    EXPECT_EQ(Campo(d, "CODIGO_MOTORISTA"), "23");
    d.DBEdit_Motorista->typeAndLeave("");
    d.DBEdit7->typeAndLeave("31");
    // Only the driver was emptied by hand and the deliverer was empty from the start; leaving the
    // same vehicle fills both from its usual crew.
    EXPECT_EQ(Campo(d, "CODIGO_MOTORISTA"), "21");
    EXPECT_EQ(Campo(d, "CODIGO_ENTREGADOR"), "22");
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "ABC1234");  // a plate already there stays
  });
}

TEST_F(CabecalhoRomaneio, LeavingAnEmployeeFieldNamesTheEmployeeOrRefusesAnInactiveOne) {
  struct Caso {
    // A pointer to member, so the table can be written before a screen exists. `d.*c.edit` then
    // picks that control on the open screen.
    TDBEdit* Detalhe::*edit;
    const char* nome;
    const char* quem;
  };
  const Caso casos[] = {
      {&Detalhe::DBEdit_Motorista, "MOTORISTA_NOME", "Motorista"},
      {&Detalhe::DBEdit_Entregador, "ENTREGADOR_NOME", "Entregador 1"},
      {&Detalhe::DBEdit_Entregador2, "ENTREGADOR_NOME2", "Entregador 2"},
  };
  // For each of the three fields the callback types an active employee, an unknown one and an
  // inactive one. The unknown code only empties the name; the inactive one fills the name and is
  // refused.
  auto digitaETiraDeVolta = [&](Detalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.quem);
      TDBEdit* edit = d.*c.edit;
      edit->typeAndLeave("22");
      EXPECT_EQ(Campo(d, c.nome), "PEDRO AJUDANTE");
      edit->typeAndLeave("98");
      EXPECT_EQ(Campo(d, c.nome), "");
      ui.expectDlg(mtError, std::string("Atenção! Esse ") + c.quem + kInativada);
      edit->typeAndLeave("23");
      EXPECT_EQ(edit->Text(), "23");
      EXPECT_EQ(Campo(d, c.nome), "ANTIGO");
      ui.verifyAllConsumed();
      edit->typeAndLeave("");  // the focus stayed until the clerk takes the code back
    }
  };
  // The fields end as empty as they began, so the row counts as unchanged and leaving asks
  // nothing.
  NoDetalhe(digitaETiraDeVolta, false, /*alterou=*/false);
}

TEST_F(CabecalhoRomaneio, LeavingTheSectorFindsItsIdSilently) {
  db.exec(
      "INSERT INTO VORTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) "
      "VALUES (40, 4, 'CENTRO')");
  Parametro("CALCULA_FRETE_AUTOMATICO", "1");  // the sector is asked for in automatic freight
  NoDetalhe(
      [&](Detalhe& d) {
        d.DBEdit15->typeAndLeave("4");
        EXPECT_EQ(Campo(d, "ID_SETOR_ENTREGA"), "40");
        EXPECT_EQ(Campo(d, "DESCRICAO_SETOR_ENTREGA"), "CENTRO");
        d.DBEdit15->typeAndLeave("5");
        // An unknown sector clears the id and the description of the one before, and no dialog is
        // expected. A stale id 40 beside code 5 would otherwise be saved.
        EXPECT_EQ(Campo(d, "ID_SETOR_ENTREGA"), "");
        EXPECT_EQ(Campo(d, "DESCRICAO_SETOR_ENTREGA"), "");
      },
      true);
}

// Adds weighings of different ages, so that a test can type or search one and see whether its
// plate is taken.
class PesagemRomaneio : public CabecalhoRomaneio {
 protected:
  PesagemRomaneio() {
    // Weighings belong to a category, and the ones below are of this one.
    db.exec("INSERT INTO VORTA_PEC.CATEGORIA_PESAGEM VALUES (1, 'EXPEDICAO', 1)");
    // A Brazilian company: plates take the masks of their states.
    db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS) VALUES (1, 55)");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
    // Created yesterday at midnight, five days ago, one cancelled, and one
    // this morning at 08:00.
    auto pesagem = [this](int id, double dias, int cancelado) {
      // `dias` counts back from kHoje, and a fraction is part of a day. The plate is built from
      // the id, so weighing 501 has the plate PES501 and a test can see which weighing it came
      // from.
      db.exec(
          "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, ID_CATEGORIA_PESAGEM, CODIGO_EMPRESA, "
          "PLACA, UF_PLACA, DATA_CRIACAO, TARA, CANCELADO) VALUES (:I, 1, 1, 'PES' || :I, 'SP', "
          ":D, 9000, :C)",
          {{"I", Variant(id)}, {"D", Variant(TDateTime(kHoje - dias))}, {"C", Variant(cancelado)}});
    };
    pesagem(501, 1, 0);
    pesagem(502, 5, 0);
    pesagem(503, 1, 1);
    // A negative count lies after midnight of kHoje: 8 of 24 hours make 08:00. It is written 8.0
    // because 8 / 24 in integers would be 0.
    pesagem(504, -8.0 / 24, 0);
  }
};

TEST_F(PesagemRomaneio, AWeighingGivesThePlateOrItsValidationIsShown) {
  NoDetalhe([&](Detalhe& d) {
    // Weighing 502 is five days old and the limit is three. The text ends in a line break, which
    // is part of what the screen shows.
    ui.expectDlg(mtWarning,
                 "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! "
                 "Efetue uma nova pesagem!\r\n");
    d.DBEdit13->typeAndLeave("502");
    // A refused weighing does not touch the plate, which is still the romaneio's own.
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "ABC1234");
    ui.expectDlg(mtWarning, "Esta Pesagem está cancelada!\r\n");
    d.DBEdit13->typeAndLeave("503");
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "ABC1234");

    d.DBEdit13->typeAndLeave("504");
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "PES504");
    d.DBEdit13->typeAndLeave("501");
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "PES501");
    EXPECT_EQ(Campo(d, "UF_PLACA"), "SP");
    // While a weighing is given, the plate and its state are the weighing's and cannot be typed
    // over.
    EXPECT_FALSE(d.DBEdit_Placa->Enabled());
    EXPECT_FALSE(d.DBCombo_UF->Enabled());
    EXPECT_EQ(d.DBEdit_Placa->EditMask, "lll 9a99");

    // Without a weighing the plate is the clerk's again, and both fields open.
    d.DBEdit13->typeAndLeave("");
    EXPECT_TRUE(d.DBEdit_Placa->Enabled());
    EXPECT_TRUE(d.DBCombo_UF->Enabled());
    d.DBCombo_UF->userSelect("");
    // The mask is looked at after the plate takes the focus, once the state has been emptied:
    // without a state it has no blank, where 'SP' gave "lll 9a99".
    d.DBEdit_Placa->SetFocus();
    EXPECT_EQ(d.DBEdit_Placa->EditMask, "lll9a99");
  });
}

TEST_F(PesagemRomaneio, TheWeighingSearchOffersOnlyRecentUncancelledWeighings) {
  NoDetalhe([&](Detalhe& d) {
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
      // This morning's first, then yesterday's.
      EXPECT_EQ(p.Query->RecordCount(), 2);
      EXPECT_EQ(p.Query->FieldByName("Pesagem")->AsInteger(), 504);
      // The search returns the row its query stands on, so moving to the second row is what makes
      // OK choose 501.
      p.Query->Next();
      EXPECT_EQ(p.Query->FieldByName("Pesagem")->AsInteger(), 501);
      p.B_OK->userClick();
    });
    // F3 opens the search of the field that has the focus, so the focus has to be set before the
    // key.
    d.DBEdit13->SetFocus();
    pressKey(VK_F3);
    EXPECT_EQ(Campo(d, "ID_PESAGEM"), "501");
    // The plate shows that the chosen weighing went through the same lookup as a typed one.
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "PES501");
  });
}

TEST_F(CabecalhoRomaneio, SearchesWriteTheChosenCodeAndRunTheExit) {
  NoDetalhe([&](Detalhe& d) {
    // F3 in deliverer 2 fills deliverer 2, and only it.
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
      // The inactive employee 23 is offered too; the refusal comes when the field is left, not in
      // the search.
      EXPECT_EQ(p.Query->RecordCount(), 3);
      p.Query->Locate("Código", Variant(22));
      p.B_OK->userClick();
    });
    d.DBEdit_Entregador2->SetFocus();
    pressKey(VK_F3);
    EXPECT_EQ(Campo(d, "CODIGO_ENTREGADOR2"), "22");
    EXPECT_EQ(Campo(d, "ENTREGADOR_NOME2"), "PEDRO AJUDANTE");
    EXPECT_EQ(Campo(d, "CODIGO_ENTREGADOR"), "");

    // A cancelled search changes nothing.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) { p.B_Cancela->userClick(); });
    d.b_transportadora->userClick();
    // The carrier the romaneio had is still there, so a cancelled search does not blank the field.
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA"), "5");

    // The inactive carrier chosen is refused as if typed.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      p.Query->Locate("Código", Variant(7));
      p.B_OK->userClick();
    });
    // Choosing from the list runs the field's exit, so the refusal is expected before the button
    // is clicked.
    ui.expectDlg(mtError, std::string("Atenção! Essa Transportadora") + kInativada);
    d.b_transportadora->userClick();

    // The vehicle list leaves the inactive vehicle out.
    ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
      // Vehicles 31 and 32; 33 is inactive.
      EXPECT_EQ(p.Query->RecordCount(), 2);
      p.Query->Locate("Código", Variant(31));
      p.B_OK->userClick();
    });
    d.DBEdit7->SetFocus();
    pressKey(VK_F3);
    EXPECT_EQ(Campo(d, "VEICULO_DESCRICAO"), "TRUCK BAU");
  });
}

TEST_F(CabecalhoRomaneio, TransportOperationTypesShowOnlyWithMultiCTe) {
  db.exec("INSERT INTO VORTA_VEN.TIPO_OPERACAO_TRANSP VALUES (1, 'OP1', 'VENDA')");
  for (const char* multi : {"0", "1"}) {
    SCOPED_TRACE(multi);
    // On the second turn the list is already open, so the detail screen has to read the parameter
    // as it opens.
    Parametro("ATIVAR_INTEGRACAO_MULTI_CTE", multi);
    auto olha = [&](Detalhe& d) {
      const bool ativa = *multi == '1';
      EXPECT_EQ(d.DBLookupTipoOperacao->Visible(), ativa);
      EXPECT_EQ(d.lblTipoOperacao->Visible(), ativa);
      // Each type is listed as its code and description joined by " - ". With the integration off
      // the list is hidden, and its content is not checked.
      if (ativa) {
        EXPECT_EQ(d.DBLookupTipoOperacao->ListTexts().at(0), "OP1 - VENDA");
      }
    };
    NoDetalhe(olha, false, /*alterou=*/false);
  }
}

// Carriers that issue MDF-e, so the transport page shows, with the postal codes and the products
// it draws on.
class TransporteRomaneio : public CabecalhoRomaneio {
 protected:
  TransporteRomaneio() {
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1");
    // The company's postal code is where the transport starts and the client's, set next, is where
    // it ends.
    db.exec("UPDATE VORTA_FIS.EMPRESA SET CEP = '79000-000' WHERE CODIGO_EMPRESA = 1");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET CEP = '01000-000' WHERE CODIGO_CLIENTE = 10");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 1");
    ProdutoCarne();
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (3, '02013000')");
    // The product's id, 12, differs from its code, 1200, so the tests can tell which of the two a
    // field received.
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "ID_CLASSIFICACAO_FISCAL) VALUES (12, 1200, 'PICANHA', 3)");
  }
};

TEST_F(TransporteRomaneio, TheTransportPageTakesTheDefaultsOfTheSalesParameters) {
  // The value goes into the SQL as written, so a text needs its own quotes inside the string,
  // while the product's id below does not.
  Parametro("TIPO_CARGA", "'03'");
  Parametro("SEQ_PRODUTO_PREDOMINANTE", "12");
  Parametro("PREENCHER_CEP_AUTOMATICAMENTE", "1");
  NoDetalhe([&](Detalhe& d) {
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_EQ(Campo(d, "TIPO_CARGA"), "03");
    EXPECT_EQ(d.DBLookupTipoCarga->Text(), "03 - Frigorificada");
    // The parameter names the product by its id, and the page also fills in the code the clerk
    // would type, the description and the NCM.
    EXPECT_EQ(Campo(d, "CODIGO_PRODUTO"), "1200");
    EXPECT_EQ(Campo(d, "SQ_PRODUTO_PREDOMINANTE"), "12");
    EXPECT_EQ(Campo(d, "DESC_PRODUTO"), "PICANHA");
    EXPECT_EQ(d.lblNCM->Caption, "02013000");
    EXPECT_EQ(Campo(d, "CEP_INICIAL"), "79000-000");
    EXPECT_EQ(Campo(d, "CEP_FINAL"), "01000-000");
  });
}

TEST_F(TransporteRomaneio, ThePredominantProductIsLookedUpWithItsNCMAndGTIN) {
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET SQ_PRODUTO_PREDOMINANTE = 12");
  // Two ranges of codes. In the first, prefix 7890000 covers the products 1 to 500, so
  // 7890000000042, with product 42, lies inside it.
  db.exec(
      "INSERT INTO VORTA_MAT.EAN_HOMOLOGADO VALUES (1, '7890000', 1, 500, 13), "
      "(2, '7891111', 1, 9, 13)");
  // Only the first code lies in a homologated range (product 000042 of 7890000).
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO_EAN VALUES (1, '9', 'P', '7899999000001', 'EAN'), "
      "(1, '9', 'P', '7890000000042', 'EAN'), (1, '9', 'M', '1111111111111', 'EAN'), "
      "(1, '1200', 'M', '2222222222222', 'EAN'), (1, '1200', 'M', '0000000000001', 'UI')");
  // Of product 9's codes, 7899999000001 fits neither prefix and is passed over although it was
  // inserted first.
  EXPECT_EQ(Detalhe::BuscaGTINProduto(Variant(9), Variant(1)), "7890000000042");
  // Product 1200 has two codes of kind 'M', and the one marked 'EAN' is taken rather than the one
  // marked 'UI'.
  EXPECT_EQ(Detalhe::BuscaGTINProduto(Variant(1200), Variant(1)), "2222222222222");
  // The codes belong to company 1, and another company gets an empty text rather than theirs.
  EXPECT_EQ(Detalhe::BuscaGTINProduto(Variant(1200), Variant(2)), "");
  // A material of type 'M' with a barcode of its own takes precedence: product 9 now gives this
  // code instead of the 7890000000042 found above.
  db.exec("UPDATE VORTA_MAT.MATERIAL SET TIPO = 'M', CODIGO_BARRA = '7890000999999'");
  EXPECT_EQ(Detalhe::BuscaGTINProduto(Variant(9), Variant(1)), "7890000999999");

  auto trocaEVolta = [&](Detalhe& d) {
    EXPECT_EQ(d.lblNCM->Caption, "02013000");  // shown on opening
    EXPECT_EQ(d.lblGTIN->Caption, "2222222222222");
    d.PageControl1->userSelect(d.tbsTransporte);

    d.DBEProdPredominante->typeAndLeave("9");
    EXPECT_EQ(Campo(d, "SQ_PRODUTO_PREDOMINANTE"), "9");
    EXPECT_EQ(Campo(d, "DESC_PRODUTO"), "CARNE");
    // Product 9 has no NCM, so the label is empty. That differs from the "-" shown further down
    // when no product was found.
    EXPECT_EQ(d.lblNCM->Caption, "");
    EXPECT_EQ(d.lblGTIN->Caption, "7890000999999");

    ui.expectDlg(mtError, "Produto não encontrado. Por favor, verifique!");
    d.DBEProdPredominante->typeAndLeave("777");
    // Unlike a refused carrier or vehicle, an unknown product does not stay typed: code and id are
    // both cleared.
    EXPECT_EQ(Campo(d, "CODIGO_PRODUTO"), "");
    EXPECT_EQ(Campo(d, "SQ_PRODUTO_PREDOMINANTE"), "");  // the romaneio keeps no stale product
    EXPECT_EQ(d.lblNCM->Caption, "-");
    EXPECT_EQ(d.lblGTIN->Caption, "");

    ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
      p.Query->Locate("Código", Variant(1200));
      p.B_OK->userClick();
    });
    d.B_ProdPredominante->userClick();
    // The search brings back product 12, the one stored at the start, so the row ends unchanged.
    EXPECT_EQ(Campo(d, "SQ_PRODUTO_PREDOMINANTE"), "12");
    EXPECT_EQ(Campo(d, "DESC_PRODUTO"), "PICANHA");
  };
  NoDetalhe(trocaEVolta, false, /*alterou=*/false);  // back on the product it had
}

}  // namespace
}  // namespace vorta
