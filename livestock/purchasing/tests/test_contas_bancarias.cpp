// The payee bank accounts of a purchase order: the page, the dialog where a
// line is typed or picked from the rancher's accounts, and the account
// register each saved line keeps.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/FavorecidoTest.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Order 101 of the payee fixture's rancher, in a company that lists the
// accounts its settlements are paid into.
class ContasBancarias : public FavorecidoTest {
 protected:
  ContasBancarias() {
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTA_BANCARIA_FAVORECIDO = 1");
    InsereOrdem({101});
  }
  void NaAba(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.tabContaBancaria);
      acao(d);
      SaiSemGravar(d);
    });
  }
  // The dialog on a new line, handled by `acao`.
  void NovaConta(TF_OrdemCompraDetalhe& d,
                 const std::function<void(TF_OrdemCompraContaFavorecido&, TQuery&)>& acao) {
    bool visto = false;
    ui.onModal<TF_OrdemCompraContaFavorecido>([&](TF_OrdemCompraContaFavorecido& f) {
      visto = true;
      acao(f, *d.Q_AcertoContasBancarias);
    });
    d.btn_NovoContaBancaria->userClick();
    EXPECT_TRUE(visto);
  }
  static void Digita(TF_OrdemCompraContaFavorecido& f, const std::string& banco,
                     const std::string& agencia, const std::string& conta) {
    f.DBEdit3->typeAndLeave(banco);
    f.DBEdit4->typeAndLeave(agencia);
    f.DBEdit8->typeAndLeave("1");
    f.DBEdit5->typeAndLeave(conta);
    f.DBEdit9->typeAndLeave("2");
  }
  // Picks the row of the rancher's accounts whose "Conta" is `conta`, after
  // checking what the search offers.
  void Escolhe(const std::string& conta, const std::vector<std::string>& oferecidas) {
    ui.onModal<TF_PesquisaGlobal5>([=](TF_PesquisaGlobal5& p) {
      std::vector<std::string> contas;
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        contas.push_back(p.Query->FieldByName("Conta")->AsString());
      EXPECT_EQ(contas, oferecidas);
      ASSERT_TRUE(p.Query->Locate("Conta", Variant(conta)));
      p.B_OK->userClick();
    });
  }
};

// A typed account is registered for the rancher, active, with its type,
// and kept on his supplier record; the order's line links to it and the
// page lists it. The rancher's accounts all take the payee's person type.
TEST_F(ContasBancarias, ATypedAccountIsRegisteredAndLinked) {
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.tabContaBancaria->TabVisible);
    NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery& linha) {
      EXPECT_EQ(f.Caption, "Contas Bancárias do Favorecido");
      EXPECT_FALSE(f.B_Novo->Visible());
      EXPECT_EQ(linha.FieldByName("FAVORECIDO")->AsString(), "ANTONIO DA BOA VISTA");
      EXPECT_EQ(linha.FieldByName("CNPJ_CPF_FAVORECIDO")->AsString(), "987.654.321-00");
      EXPECT_EQ(f.DBRadioGroup1->ItemIndex(), 0);
      EXPECT_EQ(f.rdgTipoFavorecido->ItemIndex(), 0);
      Digita(f, "237", "3300", "77001");
      EXPECT_EQ(linha.FieldByName("DESCRICAO")->AsString(), "BRADESCO");
      f.B_Grava->userClick();
    });
    ASSERT_EQ(d.Q_AcertoContasBancarias->RecordCount(), 1);
    EXPECT_EQ(d.Q_AcertoContasBancarias->FieldByName("TIPO_CONTA")->AsString(), "Corrente");
    EXPECT_EQ(d.Q_AcertoContasBancarias->FieldByName("CONTA")->AsString(), "77001");
  });
  auto conta = AbreQuery(
      "SELECT ID_CONTA_CORRENTE_ENTIDADE FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE WHERE "
      "ID_ENTIDADE = 180 AND CODIGO_BANCO = 237 AND AGENCIA = '3300' AND DIGITO_AGENCIA = '1' "
      "AND CONTA = '77001' AND DIGITO_CONTA = '2' AND ATIVA = 1 AND TIPO_CONTA = 1 AND "
      "NOME = 'ANTONIO DA BOA VISTA' AND CNPJ_CPF_FAVORECIDO = '987.654.321-00'");
  ASSERT_FALSE(conta->IsEmpty());
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_CONTA_BANCARIA",
                     "ID_ORDEM_COMPRA_GADO = 101 AND ID_CONTA_CORRENTE_ENTIDADE = " +
                         conta->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->AsString()),
            1);
  EXPECT_EQ(db.count("VORTA_MAT.FORNECEDOR",
                     "ID_ENTIDADE = 180 AND CODIGO_BANCO = 237 AND CODIGO_AGENCIA = '3300' AND "
                     "DIGITO_AGENCIA = '1' AND CONTA_CORRENTE_FORNECEDOR = '77001' AND "
                     "DIGITO_CONTA_CORRENTE = '2' AND TIPO_CONTA = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "TIPO_PESSOA_FAVORECIDO = 'J'"), 2);
}

// The same account again is the registered one: it takes the payee's tax
// id, and no second account is made. Deleting the line leaves the account.
TEST_F(ContasBancarias, TheSameAccountIsReusedAndOutlivesItsLine) {
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery&) {
      Digita(f, "1", "1234", "5678");
      f.edtCnpjCpf->typeAndLeave("111.222.333-44");
      f.B_Grava->userClick();
    });
    EXPECT_EQ(d.Q_AcertoContasBancarias->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->AsFloat(), 900);
    ui.expectDlg(mtConfirmation,
                 "Deseja reamlmente excluir a conta bancária do favorecido selecionada?")
        .reply(mrYes);
    d.btn_ExcluiContaBancaria->userClick();
    EXPECT_TRUE(d.Q_AcertoContasBancarias->IsEmpty());
  });
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "CNPJ_CPF_FAVORECIDO = '111.222.333-44'"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_CONTA_BANCARIA"), 0);
}

// What refuses a line: its message, the dialog stays open on it, nothing is
// stored.
TEST_F(ContasBancarias, AnIncompleteOrInactiveAccountIsNotStored) {
  struct Caso {
    std::function<void(TF_OrdemCompraContaFavorecido&)> preenche;
    bool caixa;
    const char* mensagem;
  };
  const Caso casos[] = {
      {[](auto& f) { Digita(f, "341", "1", "2"); }, false,
       "ATENÇÃO: Banco Inexistente ou não informado! "},
      {[](auto& f) {
         Digita(f, "1", "1", "2");
         f.DBEdit2->typeAndLeave("");
       },
       false, "ATENÇÃO: Nome do Favorecido não informado! "},
      {[](auto& f) { Digita(f, "1", "", "2"); }, false,
       "ATENÇÃO: Agência do Favorecido não informada! "},
      {[](auto& f) { Digita(f, "1", "1", ""); }, false,
       "ATENÇÃO: Conta Corrente do Favorecido não informada! "},
      {[](auto& f) { Digita(f, "1", "1234", "5678"); }, true,
       "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode "
       "ser utilizada, por favor verifique."},
  };
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = 0");
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery& linha) {
        c.preenche(f);
        if (c.caixa)
          ui.expectBox(c.mensagem).withCaption("Atenção");
        else
          ui.expectDlg(mtWarning, c.mensagem);
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Modal());
        EXPECT_EQ(linha.State(), dsInsert);
        f.B_Sair->userClick();
      });
      EXPECT_TRUE(d.Q_AcertoContasBancarias->IsEmpty());
    }
  });
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_CONTA_BANCARIA"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE"), 1);
}

// The search offers the rancher's active accounts and, once, the account
// of his supplier record unless it is one of them; a picked account fills
// the line, and leaving stores nothing.
TEST_F(ContasBancarias, TheSearchOffersTheRanchersAccounts) {
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
      "CODIGO_BANCO, AGENCIA, CONTA, NOME, ATIVA, TIPO_CONTA, TIPO_PESSOA_FAVORECIDO, "
      "CNPJ_CPF_FAVORECIDO) VALUES (901, 180, 237, '0100', '3030', 'MARIA DA BOA VISTA', 1, 2, "
      "'F', '222.333.444-55'), (902, 180, 1, '0200', '4040', 'INATIVA', 0, 1, 'J', NULL)");
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery& linha) {
      Escolhe("3030", {"5678", "3030", "99887"});
      f.SpeedButton3->userClick();
      EXPECT_EQ(linha.FieldByName("FAVORECIDO")->AsString(), "MARIA DA BOA VISTA");
      EXPECT_EQ(linha.FieldByName("CODIGO_BANCO")->AsFloat(), 237);
      EXPECT_EQ(linha.FieldByName("DESCRICAO")->AsString(), "BRADESCO");
      EXPECT_EQ(linha.FieldByName("AGENCIA")->AsString(), "0100");
      EXPECT_EQ(linha.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->AsFloat(), 901);
      EXPECT_EQ(f.DBRadioGroup1->ItemIndex(), 1);
      EXPECT_EQ(f.rdgTipoFavorecido->ItemIndex(), 1);
      EXPECT_EQ(f.Label14->Caption, "CPF");
      EXPECT_EQ(linha.FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask, "999.999.999-99;0;_");
      Escolhe("99887", {"5678", "3030", "99887"});
      f.SpeedButton3->userClick();
      EXPECT_EQ(linha.FieldByName("FAVORECIDO")->AsString(), "ANTONIO DA BOA VISTA");
      EXPECT_TRUE(linha.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull());
      EXPECT_EQ(f.Label14->Caption, "CNPJ");
      f.B_Sair->userClick();
    });
  });
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_CONTA_BANCARIA"), 0);
  // The supplier's account once it is registered, and a rancher without
  // active accounts, whose supplier account is still offered.
  db.exec(
      "UPDATE VORTA_MAT.FORNECEDOR SET CODIGO_BANCO = 237, CODIGO_AGENCIA = '0100', "
      "CONTA_CORRENTE_FORNECEDOR = '3030'");
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery&) {
      Escolhe("3030", {"5678", "3030"});
      f.SpeedButton3->userClick();
      db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = 0");
      db.exec("UPDATE VORTA_MAT.FORNECEDOR SET CONTA_CORRENTE_FORNECEDOR = '99887'");
      Escolhe("99887", {"99887"});
      f.SpeedButton3->userClick();
      f.B_Sair->userClick();
    });
  });
}

// A bank code of 0 is no bank.
TEST_F(ContasBancarias, ABankCodeOfZeroIsNoBank) {
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery& linha) {
      ui.expectDlg(mtError, "Este Banco não existe!");
      f.DBEdit3->typeAndLeave("0");
      EXPECT_TRUE(linha.FieldByName("DESCRICAO")->IsNull());
      f.B_Sair->userClick();
    });
  });
}

// The register account, the supplier record and the line are one save: a
// line that cannot be stored leaves no account behind.
TEST_F(ContasBancarias, ALineThatCannotBeStoredLeavesNoAccount) {
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER RECUSA_CONTA BEFORE INSERT ON \"vorta_pec.acerto_conta_bancaria\" "
               "BEGIN SELECT RAISE(ABORT, 'recusada'); END",
               nullptr, nullptr, nullptr);
  AbreLista();
  NaAba([&](TF_OrdemCompraDetalhe& d) {
    NovaConta(d, [&](TF_OrdemCompraContaFavorecido& f, TQuery&) {
      Digita(f, "237", "3300", "77001");
      f.B_Grava->userClick();
      EXPECT_EQ(takeErrors().size(), 1u);
      f.B_Sair->userClick();
    });
  });
  EXPECT_EQ(db.count("VORTA_FIN.CONTA_CORRENTE_ENTIDADE"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR = '99887'"), 1);
}

// Without the company's setting the page stays out of sight.
TEST_F(ContasBancarias, ThePageShowsOnlyWhenTheCompanyListsAccounts) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTA_BANCARIA_FAVORECIDO = 0");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.tabContaBancaria->TabVisible);
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
