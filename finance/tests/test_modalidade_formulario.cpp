// The payment modality form as it opens on a row: a stored PIX row keeps
// only what its form of PIX uses, a new row takes the supplier's account,
// a title with a favoured party keeps the payee it has, and the modality of
// a closed note is only shown.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "frame/C_PesquisaGlobal.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

class FormularioModalidade : public FinanceTest {
 protected:
  FormularioModalidade() { InsereTitulo(10, 300); }
  // A stored Itaú row of title 10 by the given payment form, with an
  // account, a key and a QR code.
  void InsereModalidade(const std::string& forma) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
        "SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, "
        "DESCRICAO_MODALIDADE, VALOR, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, "
        "CONTA_CORRENTE_FORNECEDOR, TIPO_CHAVE, CHAVE_PIX, PIX_QRCODE) VALUES (1, 10, 341, :F, "
        "'PIX', 300, 341, '0012', '00345', '02', 'financeiro@boigordo.com.br', '000201QR')",
        {{"F", Variant(forma)}});
  }
  // The form opened on the stored row, `acao` run on it.
  void Modifica(const TOpcoesTituloPagar& opcoes, const std::function<void(Modalidade&)>& acao) {
    TAberturaTituloPagar abertura;
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        acao(m);
        if (m.Visible()) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      ASSERT_TRUE(d.B_ModificaModalidade->Enabled());
      d.B_ModificaModalidade->userClick();
      if (d.Visible()) SaiSemGravar(d);
    });
    ASSERT_TRUE(abertura.AlteraTitulo(Variant(10), opcoes));
  }
  static std::string Texto(Modalidade& m, const char* campo) {
    return m.Detalhe()->Q_Titulo_Modalidade->FieldByName(campo)->AsString();
  }
};

TEST_F(FormularioModalidade, AStoredPixRowKeepsOnlyWhatItsFormOfPixUses) {
  struct Caso {
    const char* forma;
    const char* chave;
    const char* qrcode;
  };
  for (const Caso c : {Caso{"45", "financeiro@boigordo.com.br", ""}, Caso{"47", "", "000201QR"}}) {
    SCOPED_TRACE(c.forma);
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE");
    InsereModalidade(c.forma);
    Modifica({}, [&](Modalidade& m) {
      for (const char* conta : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                                "CONTA_CORRENTE_FORNECEDOR", "BANCO_CREDITO"})
        EXPECT_EQ(Texto(m, conta), "") << conta;
      EXPECT_EQ(Texto(m, "CHAVE_PIX"), c.chave);
      EXPECT_EQ(Texto(m, "PIX_QRCODE"), c.qrcode);
    });
  }
}

TEST_F(FormularioModalidade, ANewRowTakesTheSuppliersAccountAndMayUpdateIt) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      EXPECT_EQ(Texto(m, "CODIGO_BANCO_FORNECEDOR"), "341");
      EXPECT_EQ(Texto(m, "CODIGO_AGENCIA_FORNECEDOR"), "0012");
      EXPECT_EQ(Texto(m, "DIGITO_CONTA_FORNECEDOR"), "X");
      EXPECT_TRUE(m.B_AtualizaCadForn->Enabled());
      EXPECT_TRUE(m.B_Novo->Enabled());
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

// With a favoured party on the title the payee is the title's: its account
// and identity cannot be typed over, and the supplier is not updated.
TEST_F(FormularioModalidade, AFavouredPartyKeepsThePayeeOfTheTitle) {
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 60");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      m.DBEdit2->typeAndLeave("341");
      EXPECT_FALSE(m.B_AtualizaCadForn->Enabled());
      for (const char* nome : {"dbAgFornItau", "dbCcFornItau", "dbeCnpjCpfItau"}) {
        auto* e = m.Controle<TDBEdit>(nome);
        EXPECT_TRUE(e->ReadOnly) << nome;
        EXPECT_EQ(e->Color, clBtnFace) << nome;
      }
      EXPECT_TRUE(m.Controle<TDBRadioGroup>("rgTipoPessoaItau")->ReadOnly);
      EXPECT_FALSE(m.Controle<TControl>("psqBancoItau1")->Enabled());
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

TEST_F(FormularioModalidade, TheModalityOfAClosedNoteIsOnlyShown) {
  InsereModalidade("01");
  Modifica({.NotaFechada = true}, [&](Modalidade& m) {
    EXPECT_TRUE(m.TabItau->TabVisible);
    for (TControl* c :
         std::vector<TControl*>{m.DBEdit2, m.B_Novo, m.B_Grava, m.B_AtualizaCadForn, m.B_Leitor})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(m.Controle<TDBEdit>("dbCcFornItau")->ReadOnly);
    m.B_Sair->userClick();
  });
  EXPECT_EQ(
      db.value("SELECT MODALIDADE_PAGAMENTO FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE").AsString(),
      "01");
}

// A new row's payee is the title's supplier, its drawer the payee and its
// payer the title's local company; with a favoured party on the title, the
// payee and account are the favoured party's.
TEST_F(FormularioModalidade, ANewRowTakesItsPayeeDrawerAndPayer) {
  auto novo = [&](const std::function<void(Modalidade&)>& confere) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        m.DBEdit2->typeAndLeave("341");
        dynamic_cast<TComboBox*>(m.EscolhaModalidade())
            ->userSelect("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
        confere(m);
        SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  };
  novo([&](Modalidade& m) {
    EXPECT_EQ(Texto(m, "RAZAO_SOCIAL_FAVORECIDO"), "FRIGORIFICO BOI GORDO");
    EXPECT_EQ(Texto(m, "CNPJ_CPF_FAVORECIDO"), "11.444.777/0001-61");
    EXPECT_EQ(Texto(m, "RAZAO_SOCIAL_SACADOR"), "FRIGORIFICO BOI GORDO");
    EXPECT_EQ(Texto(m, "CNPJ_CPF_SACADOR"), "11.444.777/0001-61");
    EXPECT_EQ(Texto(m, "RAZAO_SOCIAL_PAGADOR"), "FRIGORIFICO MODELO LTDA");
    EXPECT_EQ(Texto(m, "CNPJ_CPF_PAGADOR"), "11.222.333/0001-81");
  });
  // Supplier 60 is paid through an account of supplier 50's entity.
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (160, "
      "160, 'TRANSPORTES RAPIDO', 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
      "SITUACAO, TIPO_PESSOA) VALUES (60, 160, 'TRANSPORTES RAPIDO', '22.333.444/0001-55', 'A', "
      "'J')");
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
      "ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, "
      "TIPO_PESSOA_FAVORECIDO) VALUES (1, 150, 160, 237, '0345', '1', '99887', '4', 'J')");
  db.exec(
      "UPDATE VORTA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 60, ID_CONTA_CORRENTE_ENTIDADE = 1");
  novo([&](Modalidade& m) {
    EXPECT_EQ(Texto(m, "RAZAO_SOCIAL_FAVORECIDO"), "TRANSPORTES RAPIDO");
    EXPECT_EQ(Texto(m, "CODIGO_BANCO_FORNECEDOR"), "237");
    EXPECT_EQ(Texto(m, "CODIGO_AGENCIA_FORNECEDOR"), "0345");
    EXPECT_EQ(Texto(m, "CONTA_CORRENTE_FORNECEDOR"), "99887");
    EXPECT_EQ(Texto(m, "DIGITO_CONTA_FORNECEDOR"), "4");
  });
}

// A DARF's social-security payment parameter is looked up by the code
// typed: one found fills its identifier and description, one not found
// says so and empties them, keeping the code; a GPS picked after it drops
// the parameter.
TEST_F(FormularioModalidade, TheTaxGuidesPaymentParameterIsLookedUpByItsCode) {
  db.exec(
      "INSERT INTO VORTA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, "
      "DESCRICAO) VALUES (7, 2100, 'EMPRESAS EM GERAL CNPJ')");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      m.DBEdit2->typeAndLeave("341");
      auto* forma = dynamic_cast<TComboBox*>(m.EscolhaModalidade());
      forma->userSelect("DARF NORMAL");
      auto* codigo = m.Controle<TDBEdit>("dbtCodigoPagamentoItau");
      codigo->typeAndLeave("2100");
      EXPECT_EQ(Texto(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "7");
      EXPECT_EQ(Texto(m, "DESCRICAO_PARAMETRO_PAG_INSS"), "EMPRESAS EM GERAL CNPJ");
      ui.expectDlg(mtError, "Atenção! \rCódigo de Pagamento não localizado!");
      codigo->typeAndLeave("2101");
      EXPECT_EQ(Texto(m, "CODIGO_PARAMETRO_PAG_INSS"), "2101");
      EXPECT_EQ(Texto(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "");
      EXPECT_EQ(Texto(m, "DESCRICAO_PARAMETRO_PAG_INSS"), "");
      codigo->typeAndLeave("2100");
      forma->userSelect("GPS - GUIA DA PREVIDÊNCIA SOCIAL");
      EXPECT_EQ(Texto(m, "CODIGO_PARAMETRO_PAG_INSS"), "");
      EXPECT_EQ(Texto(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "");
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

// The GPS code search lists the guide's 76 payment codes by the identifier
// each is paid under, with the description the social-security table gives
// it (a code whose text we do not hold names its identifier), and writes
// the code chosen.
TEST_F(FormularioModalidade, TheGpsCodeSearchListsEachCodeWithItsDescription) {
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
      "REMESSA_PAGAMENTO_ELETRONICO) VALUES (409, 'UNIBANCO', 'CNAB 240', 1)");
  const struct {
    int codigo;
    const char* descricao;
    const char* tipo;
  } casos[] = {
      {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
      {1120,
       "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45 % (Lei nº 9.876/99) - "
       "NIT/PIS/PASEP",
       "7"},
      {1503, "Segurado Especial Recolhimento Mensal NIT/PIS/PASEP", "7"},
      {1708, "Ação Trabalhista - NIT/PIS/PASEP", "7"},
      {2100, "Empresas em Geral CNPJ", "3"},
      {2615,
       "Comercialização da Produção Rural - CNPJ - Pagamento exclusivo para Outras Entidades (SENAR)",
       "3"},
      {2712,
       "Comercialização da Produção Rural - CEI - Pagamento exclusivo para Outras Entidades (SENAR)",
       "6"},
      {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", "8"},
      {2003, "Código de Pagamento 2003 - CNPJ", "3"},
  };
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      m.DBEdit2->typeAndLeave("409");
      dynamic_cast<TComboBox*>(m.EscolhaModalidade())
          ->userSelect("Tributo - GPS (Guia da Previdência Social)");
      ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        EXPECT_EQ(p.Query->RecordCount(), 76);
        for (const auto& c : casos) {
          SCOPED_TRACE(c.codigo);
          ASSERT_TRUE(p.Query->Locate("Código", Variant(c.codigo)));
          EXPECT_EQ(p.Query->FieldByName("Descrição")->AsString(), c.descricao);
          EXPECT_EQ(p.Query->FieldByName("Tipo documento")->AsString(), c.tipo);
        }
        ASSERT_TRUE(p.Query->Locate("Código", Variant(1708)));
        p.B_OK->userClick();
      });
      m.Controle<TControl>("psqCodPagGPSUnb")->userClick();
      EXPECT_EQ(Texto(m, "CODIGO_RECEITA_TRIBUTO"), "1708");
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

// The paying bank's search offers the banks that send electronic payments
// and takes the one chosen as if typed; a cancelled search changes nothing.
TEST_F(FormularioModalidade, ThePayingBanksSearchOffersTheBanksThatPayElectronically) {
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (104, 'CAIXA', "
      "'CNAB 240')");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) { p.B_Cancela->userClick(); });
      m.SpeedButton6->userClick();
      EXPECT_EQ(Texto(m, "CODIGO_BANCO_MODALIDADE"), "");
      ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        EXPECT_FALSE(p.Query->Locate("Código", Variant(104)));
        ASSERT_TRUE(p.Query->Locate("Código", Variant(341)));
        p.B_OK->userClick();
      });
      m.SpeedButton6->userClick();
      EXPECT_EQ(Texto(m, "CODIGO_BANCO_MODALIDADE"), "341");
      EXPECT_EQ(Texto(m, "BANCO_MODALIDADE"), "ITAU");
      EXPECT_TRUE(m.TabItau->TabVisible);
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

// What some of the option groups store for the option the clerk sees: the
// paying bank's file takes the stored value.
TEST_F(FormularioModalidade, EachOptionStoresTheValueTheBankExpects) {
  const struct {
    const char* grupo;
    const char* opcao;
    const char* valor;
  } casos[] = {
      {"rgCamaraCompensacaoUnb", "TED", "7"},
      {"rgCamaraCompensacaoBB", "TED", "018"},
      {"cxDBRadioGroup21", "2 - Poupança", "PP"},
      {"RuzaviDBRadioGroup6", "2 - Poupança", "2"},
      {"rgTipoServicoBB", "Pagamento Fornecedor", "20"},
      {"RuzaviDBRadioGroup12", "Pagamento de Fornecedores", "20"},
      {"rgTipoServicoUnb", "Cheque Administrativo", "8"},
      {"cxDBRadioGroup29", "Débito Cartão de Crédito", "03"},
      {"RuzaviRadioGroup5", "05 - Outros", "05"},
  };
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Modalidade>([&](Modalidade& m) {
      for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        auto* g = m.Controle<TDBRadioGroup>(c.grupo);
        const int i = g->Items.IndexOf(c.opcao);
        ASSERT_GE(i, 0);
        EXPECT_EQ(g->Values.Get(i), c.valor);
      }
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
}

}  // namespace
