// What a settlement leaves to others: another clerk's note numbers and
// chosen advances, another settlement's advances, and the outside ERP until
// a release is decided.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasDigitos.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace vorta {

using Mendas = SettlementTest;

// In production the note takes the company's next electronic number once,
// inside its save: another clerk's numbers before and after it are the
// ones next to it.
TEST_F(Mendas, ANoteTakesOneNumberBetweenAnotherClerksNumbers) {
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, "
      "SERIE_MATERIA_PRIMA = '1', ESPECIE_MATERIA_PRIMA = 'NFE'");
  auto outro = db.openSession();
  auto numero = [&] {
    return outro->Run("SELECT VORTA_MAT.GERAR_NUMERO_NFE(1, 'NE') N FROM DUAL")
        .Rows[0][0]
        .AsFloat();
  };
  const double antes = numero();
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
  });
  EXPECT_DOUBLE_EQ(db.value("SELECT NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(),
                   antes + 1);
  EXPECT_DOUBLE_EQ(numero(), antes + 2);
}

// The chosen-advances work table is shared: a settlement's save and the
// detail's closing take and empty only this clerk's rows.
TEST_F(Mendas, AnotherClerksChosenAdvancesStay) {
  auto outro = db.openSession();
  outro->Run(
      "INSERT INTO VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (CODIGO_EMPENHO, VALOR, TIPO, "
      "ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, TITULO_PAGAR, ID_SESSAO) VALUES (33, "
      "500, 'FINANCEIRO', 1, 77, 1, VORTA_PEC.PKG_ACERTO.ID_SESSAO)");
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
  });
  EXPECT_EQ(db.count("VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA"), 0);
}

// Deleting a settlement takes its own note's advances, not those of the
// order's other settlement.
TEST_F(Mendas, DeletingASettlementTakesOnlyItsOwnAdvances) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    const double nota = db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO").AsFloat();
    for (const std::string& sql :
         {std::string(
              "INSERT INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA "
              "(ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (1, ") +
              std::to_string(static_cast<int>(nota)) + ", 100)",
          std::string(
              "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
              "NOTA_ENTRADA, SERIE, ID_ORDEM_COMPRA_GADO, ORIGEM) VALUES (900, 1, 9, '1', 1, "
              "'F')"),
          std::string(
              "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, "
              "SEQUENCIAL_NOTA_ENTRADA, SITUACAO_ACERTO, ENCERRADO, CANCELADO) VALUES (901, "
              "1, 900, 'C', 0, 0)"),
          std::string(
              "INSERT INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA "
              "(ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (2, 900, "
              "200)")})
      db.exec(sql);
    d.AtivaQueryAcerto();
    ASSERT_TRUE(d.Q_Acerto->Locate("ID_ACERTO", Variant(1000)));
    // A settlement with lots gives them up on its screen first.
    ui.onModal<TF_ItemFaturamentoDetalhe>([](TF_ItemFaturamentoDetalhe& i) {
      i.SpeedButton6->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton6->userClick();
  });
  takeErrors();
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO", "ID_ACERTO = 1000"), 0);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO", "ID_ACERTO = 901"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA = 900"), 1);
}

// The release tells the outside ERP only once the login, the right and the
// confirmation have passed.
TEST_F(Mendas, TheReleaseTellsTheErpOnlyWhenDecided) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, "
           "'Protheus', 'http://127.0.0.1:1')",
           "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
           "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'ACERTOPECUARISTA', "
           "'VORTA_MAT.PKG_INTEGRACAO_PROTHEUS.ACERTOPECUARISTA')",
           "UPDATE VORTA_RH.FUNCIONARIO SET LIBERAR_ACERTO = 1 WHERE USERNAME = 'VORTA'",
       })
    db.exec(sql);
  db.addUser("VORTA", "segredo", 7);
  auto avisados = [&] { return db.count("VORTA_MAT.INTEGRACAO_RECURSO_LOG"); };
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    d.B_Encerrar->userClick();
    ASSERT_EQ(d.B_Encerrar->Caption, "&Liberar");
    const long long antes = avisados();
    // Giving up the login.
    ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& l) { l.B_Cancela->userClick(); });
    d.B_Encerrar->userClick();
    EXPECT_EQ(avisados(), antes);
    // The right user who does not confirm.
    ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& l) {
      l.Edit2->typeText("segredo");
      l.B_OK->userClick();
    });
    ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrNo);
    d.B_Encerrar->userClick();
    EXPECT_EQ(avisados(), antes);
    EXPECT_DOUBLE_EQ(db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(), 1);
    ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& l) {
      l.Edit2->typeText("segredo");
      l.B_OK->userClick();
    });
    ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrYes);
    ui.expectDlg(mtInformation, "Acerto Liberado! ");
    d.B_Encerrar->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_RECURSO_LOG", "IDENTIFICADOR = 'D'"), 1);
  EXPECT_DOUBLE_EQ(db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(), 0);
}

// A complement note is typed by hand: choosing "Terceiro Complemento" (also
// after "Própria", which numbers the note itself) leaves its number, series
// and value open to the clerk.
TEST_F(Mendas, AComplementNoteTakesTheTypedNumberSeriesAndValue) {
  std::vector<std::string> digitados;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_ItemFaturamentoDetalheNotasFiscais>(
          [&](TF_ItemFaturamentoDetalheNotasFiscais& n) {
            for (const char* antes : {"Terceiro Complemento", "Própria"}) {
              n.cxDBRadioTipoNota->userSelect(antes);
              n.cxDBRadioTipoNota->userSelect("Terceiro Complemento");
              n.DBEditNumero->typeAndLeave("777");
              n.DBEditSerie->typeAndLeave("2");
              n.DBEditValor->typeAndLeave("1500");
              TQuery* nota = i.Q_AcertoNotaFiscal;
              digitados.push_back(nota->FieldByName("TIPO_NOTA")->AsString() + " " +
                                  nota->FieldByName("NUMERO_NOTA")->AsString() + " " +
                                  nota->FieldByName("SERIE")->AsString() + " " +
                                  nota->FieldByName("VALOR")->AsString());
            }
            n.B_Sair->userClick();
          });
      i.SpeedButton17->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
  });
  EXPECT_EQ(digitados, (std::vector<std::string>{"C 777 2 1500", "C 777 2 1500"}));
}

// The seller firm's NF-e names its issuer in the key: the farm's own CNPJ,
// else the rancher's document. A key of another issuer is refused with both
// numbers; one of the right issuer stands.
TEST_F(Mendas, AFirmsNfeKeyMustNameTheFarmOrTheRancher) {
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ScopeExit semPesquisa([] { F_PesquisaGlobal5 = nullptr; });
  db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'");
  db.exec(
      "INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) SELECT 'MG', 'MINAS GERAIS', "
      "31 WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.ESTADO WHERE UF = 'MG')");
  db.exec("UPDATE VORTA_PEC.PECUARISTA SET CPF_CNPJ = '98765432000110', UTILIZA_CNPJ_SEFAZ = 0");
  auto chave = [](const std::string& emitente) {
    const std::string corpo = "312403" + emitente + "55001000000123112345678";
    return corpo + Modulo11(corpo, 9, false);
  };
  struct Caso {
    const char* cnpjFazenda;  // NULL: the farm has none
    std::string emitente;
    std::string erro;  // empty: the note stands
  } casos[] = {
      {"'12.345.678/0001-95'", "12345678000195", ""},
      {"'12.345.678/0001-95'", "98765432000110",
       "O CNPJ: 98765432000110 informado na chave de acesso diverge do CNPJ/CPF cadastrado na "
       "Propriedade rural ou Entidade: 12345678000195 !"},
      {"NULL", "98765432000110", ""},
  };
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.emitente + " " + c.cnpjFazenda);
      db.exec(std::string("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET CNPJ_PROPRIEDADE = ") +
              c.cnpjFazenda);
      db.exec("DELETE FROM VORTA_PEC.ACERTO_NOTA_FISCAL");
      db.exec(
          "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET MODELO_DOCUMENTO_FISCAL = 5, ESPECIE = 'NFe', "
          "CHAVE_ACESSO = '" +
          chave(c.emitente) + "'");
      ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
        ui.onModal<TF_ItemFaturamentoDetalheNotasFiscais>(
            [&](TF_ItemFaturamentoDetalheNotasFiscais& n) {
              ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
              n.SpeedButtonPesquisaNota->userClick();
              n.B_Grava->userClick();
              if (!c.erro.empty()) n.B_Sair->userClick();
            });
        i.SpeedButton17->userClick();
        i.B_Sair->userClick();
      });
      d.SpeedButton5->userClick();
      const std::vector<ShownError> erros = takeErrors();
      if (c.erro.empty()) {
        EXPECT_TRUE(erros.empty());
        EXPECT_EQ(
            db.count("VORTA_PEC.ACERTO_NOTA_FISCAL", "CHAVE_ACESSO = '" + chave(c.emitente) + "'"),
            1);
      } else {
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Shown, c.erro);
        EXPECT_EQ(db.count("VORTA_PEC.ACERTO_NOTA_FISCAL"), 0);
      }
    }
  });
}

}  // namespace vorta
