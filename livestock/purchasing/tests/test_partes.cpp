// The parties of a cattle purchase order on its detail: the assessor, the
// rancher, the rural property, the currency and the carrier, typed or
// searched, and what each exit checks and fills.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

class PartesOrdemCompra : public PurchasingTest {
 protected:
  // Order 101 of the fixture's assessor, rancher and property.
  PartesOrdemCompra() { InsereOrdem({101, kHoje, "PE"}); }

  void NaOrdem101(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(101, acao);
  }
  static Variant Valor(TF_OrdemCompraDetalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->Value();
  }
  // The next search dialog chooses the row whose `coluna` is `valor`, or is
  // cancelled when `valor` is empty; the rows it offered are kept.
  void Escolhe(const char* coluna, const std::optional<Variant>& valor) {
    ui.onModal<TF_PesquisaGlobal5>([this, coluna, valor](TF_PesquisaGlobal5& s) {
      oferecidos.clear();
      for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
        oferecidos.push_back(s.Query->FieldByName(coluna)->AsString());
      if (!valor) {
        s.SetModalResult(mrCancel);
        return;
      }
      ASSERT_TRUE(s.Query->Locate(coluna, *valor));
      s.DBGrid1DblClick(s.DBGrid1);
    });
  }
  std::vector<std::string> oferecidos;
};

// What leaving the assessor's code does with each kind of code.
struct Assessor {
  const char* nome;
  const char* digitado;
  std::vector<const char*> ajustes;
  const char* mensagem;  // information or error shown, "" for none
  Variant codigo, assessor, entidade;
};

const Assessor kAssessores[] = {
    {"valid", "70", {}, "", Variant(70), Variant("JOSE ASSESSOR"), Variant(170)},
    // The refused code leaves the order with its stored id: saved, the
    // order would still name the refused entity as its assessor.
    {"not an assessor",
     "80",
     {},
     "O Código selecionado não é um assessor valido! ",
     Variant(),
     Variant(),
     Variant()},
    // Code 0 is no assessor: no check, and the id of no entity.
    {"zero", "0", {}, "", Variant(0), Variant(), Variant(0)},
};

class AssessorDigitado : public PartesOrdemCompra,
                         public ::testing::WithParamInterface<Assessor> {};

TEST_P(AssessorDigitado, LeavingTheCodeChecksItAgainstTheRegistry) {
  const Assessor& caso = GetParam();
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit1->typeAndLeave("");  // clears the assessor first
    d.DBEdit1->typeAndLeave(caso.digitado);
    if (*caso.mensagem) {
      EXPECT_TRUE(ui.wasShown(caso.mensagem));
    }
    EXPECT_EQ(Valor(d, "Código Assessor"), caso.codigo);
    EXPECT_EQ(Valor(d, "Assessor Pecuário"), caso.assessor);
    EXPECT_EQ(Valor(d, "ID_ENTIDADE_ACESSOR"), caso.entidade);
    SaiSemGravar(d);
  });
}

INSTANTIATE_TEST_SUITE_P(Partes, AssessorDigitado, ::testing::ValuesIn(kAssessores),
                         [](const ::testing::TestParamInfo<Assessor>& i) {
                           std::string nome;
                           for (char c : std::string(i.param.nome))
                             if (c != ' ') nome += c;
                           return nome;
                         });

// An inactive assessor or rancher keeps the focus in its edit.
TEST_F(PartesOrdemCompra, AnInactivePartyKeepsTheFocusInItsEdit) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE IN (170, 181)");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtError,
                 "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o "
                 "Cadastro de Entidades! ");
    d.DBEdit1->typeAndLeave("70");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 170");
    d.DBEdit1->typeAndLeave("70");
    ui.expectDlg(mtError,
                 "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o "
                 "Cadastro de Entidades! ");
    d.DBEdit2->typeAndLeave("81");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit2);
    EXPECT_TRUE(Valor(d, "Pecuarista").AsString() != "AGROPECUARIA SERRA LTDA");
    d.MainTable->Cancel();
    SaiSemGravar(d);
  });
}

// The rancher's registry decides his social-security class and whether the
// funrural is separated: a company's is, a natural person's not, unless the
// clerk chose otherwise for the order's own rancher.
TEST_F(PartesOrdemCompra, TheRancherSetsTheSocialSecurityClassAndTheFunrural) {
  db.exec(
      "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, PREVIDENCIA_CONTRIBUICAO, "
      "DESTACA_FUNRURAL, TIPO_PESSOA) VALUES (2, 181, 'I', 1, 'J')");
  db.exec(
      "UPDATE VORTA_PEC.PECUARISTA SET DESTACA_FUNRURAL = 1, TIPO_PESSOA = 'F' "
      "WHERE ID_ENTIDADE = 180");
  // The order is saved with each rancher's own property.
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "CEP) VALUES (11, 181, 'Serra', '38000-000')");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit2->typeAndLeave("81");
    EXPECT_EQ(Valor(d, "Pecuarista").AsString(), "AGROPECUARIA SERRA LTDA");
    EXPECT_EQ(Valor(d, "ID_ENTIDADE_PROPRIETARIO").AsFloat(), 181);
    EXPECT_EQ(Valor(d, "ID_PECUARISTA").AsFloat(), 181);
    EXPECT_EQ(Valor(d, "PREVIDENCIA").AsString(), "Contribuinte Individual");
    EXPECT_TRUE(d.DBCheckBox4->Visible());
    EXPECT_EQ(Valor(d, "Funrural").AsFloat(), 1);
    d.DBEdit3->typeAndLeave("11");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ENTIDADE_PROPRIETARIO = 181 AND FUNRURAL_LIVRE = 1"),
            1);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit2->typeAndLeave("80");
    EXPECT_EQ(Valor(d, "PREVIDENCIA").AsString(), "Segurado Especial");
    EXPECT_EQ(Valor(d, "Funrural").AsFloat(), 0);
    d.DBEdit3->typeAndLeave("10");
    d.B_Grava->userClick();
  });
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.MainTable->FieldByName("Funrural")->SetAsFloat(1);
    d.DBEdit2->typeAndLeave("80");
    EXPECT_EQ(Valor(d, "Funrural").AsFloat(), 1);
    // A rancher who does not separate it has none, and no box.
    db.exec("UPDATE VORTA_PEC.PECUARISTA SET DESTACA_FUNRURAL = 0 WHERE ID_ENTIDADE = 180");
    d.DBEdit2->typeAndLeave("80");
    EXPECT_EQ(Valor(d, "Funrural").AsFloat(), 0);
    EXPECT_FALSE(d.DBCheckBox4->Visible());
    SaiSemGravar(d);
  });
}

// An emptied code leaves no rancher; a code of no owner keeps the code
// with an empty name; a slaughter for others needs the rancher's warehouse
// of goods of others, and then makes him the responsible.
TEST_F(PartesOrdemCompra, TheRancherMustOwnCattleAndHoldGoodsOfOthersForOthers) {
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET TIPO_ABATE = 'T'");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    // An emptied rancher leaves the order: saved, it would keep the rancher
    // the screen no longer shows.
    d.DBEdit2->typeAndLeave("");
    EXPECT_TRUE(Valor(d, "Pecuarista").IsNull());
    EXPECT_TRUE(Valor(d, "ID_ENTIDADE_PROPRIETARIO").IsNull());
    EXPECT_TRUE(Valor(d, "ID_PECUARISTA").IsNull());
    d.DBEdit2->typeAndLeave("70");
    EXPECT_TRUE(ui.wasShown("O Código selecionado não é um pecuarista válido! "));
    EXPECT_EQ(Valor(d, "Código Pecuarista").AsFloat(), 70);
    EXPECT_TRUE(Valor(d, "Pecuarista").IsNull());
    ui.expectDlg(mtWarning,
                 "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
                 "Pecuarista 81 - AGROPECUARIA SERRA LTDA");
    d.DBEdit2->typeAndLeave("81");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit2);
    EXPECT_TRUE(Valor(d, "CODIGO_RESPONSAVEL_ABATE").IsNull());
    db.exec(
        "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, ID_ENTIDADE_RELACIONADA, "
        "TERCEIROS) VALUES (40, 181, 2)");
    db.exec(
        "INSERT INTO VORTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, "
        "CODIGO_ALMOXARIFADO) VALUES (1, 40)");
    d.DBEdit2->typeAndLeave("81");
    EXPECT_TRUE(d.PNL_ResponsavelAbate->Visible());
    EXPECT_EQ(Valor(d, "CODIGO_RESPONSAVEL_ABATE").AsFloat(), 81);
    EXPECT_EQ(Valor(d, "ID_ENTIDADE_RESPONSAVEL_ABATE").AsFloat(), 181);
    EXPECT_EQ(Valor(d, "RESPONSAVEL_ABATE").AsString(), "AGROPECUARIA SERRA LTDA");
    SaiSemGravar(d);
  });
}

// The property must be the rancher's and not blocked by its latest history
// row; one accepted brings its town, distances and registry number.
TEST_F(PartesOrdemCompra, ThePropertyMustBeTheRanchersAndNotBlocked) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP, DISTANCIA_ASFALTO, DISTANCIA_TERRA) VALUES (11, 181, 'Serra', "
           "'38000-000', 1, 1)",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP, DISTANCIA_ASFALTO, DISTANCIA_TERRA, NUMERO_CAR) VALUES (12, 180, "
           "'Retiro', '38000-000', 30, 5, 'MG-0002')",
           // 12: blocked long ago, then blocked again today with approval.
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO, SITUACAO_APROVACAO, MOTIVO) VALUES (1, 12, 45000, "
           "'B', NULL, 'Embargo')",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO, SITUACAO_APROVACAO, MOTIVO) VALUES (2, 12, 45366, "
           "'B', 'A', 'Embargo revisto')",
       })
    db.exec(sql);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtWarning, "ATENÇÃO! A proriedade rural informada não pertence a este produtor.");
    d.DBEdit3->typeAndLeave("11");
    EXPECT_EQ(Valor(d, "Propriedade Rural").AsString(), "Fazenda Boa Vista");

    d.DBEdit3->typeAndLeave("12");
    EXPECT_EQ(Valor(d, "Propriedade Rural").AsString(), "Retiro");
    EXPECT_EQ(Valor(d, "Cidade").AsString(), "UBERABA");
    EXPECT_EQ(Valor(d, "UF").AsString(), "MG");
    EXPECT_EQ(Valor(d, "NUMERO_CAR").AsString(), "MG-0002");
    EXPECT_EQ(Valor(d, "Distância Total").AsFloat(), 35);

    // The block of the latest day stands unless approval lifted it.
    db.exec(
        "UPDATE VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE SET SITUACAO_APROVACAO = 'P' "
        "WHERE ID_HISTORICO_BLOQUEIO = 2");
    ui.expectBox("Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo revisto")
        .withCaption("Atenção");
    d.DBEdit3->typeAndLeave("10");
    d.DBEdit3->typeAndLeave("12");
    EXPECT_EQ(Valor(d, "Propriedade Rural").AsString(), "Fazenda Boa Vista");
    EXPECT_EQ(Valor(d, "ID_PROPRIEDADE_RURAL").AsFloat(), 12);

    d.DBEdit3->typeAndLeave("0");
    EXPECT_TRUE(Valor(d, "Propriedade Rural").IsNull());
    EXPECT_TRUE(Valor(d, "Cidade").IsNull());
    EXPECT_EQ(Valor(d, "Distância Total").AsFloat(), 0);
    SaiSemGravar(d);
  });
}

// The property search offers only the rancher's properties no block keeps
// out, not even one lifted by approval; the choice runs the exit.
TEST_F(PartesOrdemCompra, ThePropertySearchLeavesOutEveryBlockedProperty) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP) VALUES (12, 180, 'Retiro', '38000-000')",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP) VALUES (13, 180, 'Varjão', '38000-000')",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP) VALUES (14, 181, 'Serra', '38000-000')",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO, SITUACAO_APROVACAO) VALUES (1, 12, 45366, 'B', "
           "'A')",
           // 13 was blocked and released since.
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO) VALUES (2, 13, 45000, 'B')",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO) VALUES (3, 13, 45100, 'D')",
       })
    db.exec(sql);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    Escolhe("Propriedade Rural", Variant(13));
    d.SpeedButton10->userClick();
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"10", "13"}));
    EXPECT_EQ(Valor(d, "Propriedade Rural").AsString(), "Varjão");
    // Cancelled, nothing changes.
    Escolhe("Propriedade Rural", std::nullopt);
    d.DBEdit3->SetFocus();
    pressKey(VK_F3);
    EXPECT_EQ(Valor(d, "ID_PROPRIEDADE_RURAL").AsFloat(), 13);
    SaiSemGravar(d);
  });
}

// A property in another state re-prices every item at that state's guide
// price at once; leaving the property unchanged prices nothing.
TEST_F(PartesOrdemCompra, APropertyInAnotherStateRepricesTheItems) {
  InsereItem(1, 101, 1, 10, 18, 300);
  InsereItem(2, 101, 2, 5, 12, 250);
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79000-000', 5002704)",
           "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 5002704, "
           "'CAMPO GRANDE', 'MS')",
           "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('MS', 'Mato Grosso do Sul')",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP) VALUES (12, 180, 'Pantanal', '79000-000')",
           "INSERT INTO VORTA_PEC.PAUTA_COMPRA_GADO (ID_PAUTA_COMPRA_GADO, UF, ID_ESPECIE_GADO, "
           "VALOR) VALUES (1, 'MS', 1, 285)",
           "UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET VALOR_PAUTA = 99",
       })
    db.exec(sql);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit3->typeAndLeave("10");
    EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "VALOR_PAUTA = 99"), 2);
    d.DBEdit3->typeAndLeave("12");
    EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO",
                       "ID_ITEM_ORDEM_COMPRA_GADO = 1 AND VALOR_PAUTA = 285"),
              1);
    // No guide price of the state for the species: 0.
    EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO",
                       "ID_ITEM_ORDEM_COMPRA_GADO = 2 AND VALOR_PAUTA = 0"),
              1);
    EXPECT_EQ(d.Q_Item_Ordem_Compra_Gado->RecordCount(), 2);
    SaiSemGravar(d);
  });
}

// The currency is one of the configured ones; freight by the producer
// leaves no carrier, and by the buyer names him.
TEST_F(PartesOrdemCompra, CurrencyAndCarrier) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')",
           "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (3, 'IGPM')",
           "UPDATE VORTA.CONFIG_VORTA SET MOEDA_ESTRANGEIRA2 = 2",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) "
           "VALUES (7, 'TRANSBOI LTDA')",
       })
    db.exec(sql);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit4->typeAndLeave("3");
    EXPECT_TRUE(Valor(d, "Descrição Moeda").IsNull());
    Escolhe("Código", Variant(2));
    d.b_moeda->userClick();
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Valor(d, "Descrição Moeda").AsString(), "DOLAR");

    d.DBEdit6->typeAndLeave("7");
    EXPECT_EQ(Valor(d, "Razão Social Transportadora").AsString(), "TRANSBOI LTDA");
    d.RuzaviDBRadioGroup1->userSelect("Produtor");
    EXPECT_TRUE(d.DBEdit6->ReadOnly);
    EXPECT_FALSE(d.b_transportadora->Enabled());
    EXPECT_TRUE(Valor(d, "Código Transportadora").IsNull());
    EXPECT_TRUE(Valor(d, "Razão Social Transportadora").IsNull());
    // F3 answers only while the search may be used.
    d.DBEdit6->SetFocus();
    pressKey(VK_F3);
    d.RuzaviDBRadioGroup1->userSelect("Comprador");
    EXPECT_FALSE(d.DBEdit6->ReadOnly);
    Escolhe("Código", Variant(7));
    d.DBEdit6->SetFocus();
    pressKey(VK_F3);
    EXPECT_EQ(Valor(d, "Razão Social Transportadora").AsString(), "TRANSBOI LTDA");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "CODIGO_INDICE = 2 AND TIPO_FRETE = 'C' AND SEQUENCIAL_TRANSPORTADORA = 7"),
            1);
}

// The assessor search offers assessors only and its choice runs the exit.
TEST_F(PartesOrdemCompra, TheSearchesOfferTheirKindOfParty) {
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit1->typeAndLeave("");
    Escolhe("Entidade", Variant(70));
    d.SpeedButton12->userClick();
    EXPECT_EQ(oferecidos, std::vector<std::string>{"70"});
    EXPECT_EQ(Valor(d, "Assessor Pecuário").AsString(), "JOSE ASSESSOR");
    // Only ranchers with a livestock registration are offered.
    Escolhe("Entidade", Variant(80));
    d.SpeedButton9->userClick();
    EXPECT_EQ(oferecidos, std::vector<std::string>{"80"});
    SaiSemGravar(d);
  });
}

// The order's sales contracts are read with their texts, client,
// representative and the mask of their currency.
TEST_F(PartesOrdemCompra, TheOrdersSalesContractsAreReadInTheirCurrency) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (2, 'DOLAR', "
           "'US$ ,0.00')",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (9, 181)",
           "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (4, "
           "170)",
           "INSERT INTO VORTA_PCP.CONTRATO (ID_CONTRATO, DESCRICAO, VALOR, SITUACAO, TIPO, "
           "CODIGO_INDICE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (31, 'Cota Hilton', "
           "250000, 2, 'E', 2, 9, 4)",
           "INSERT INTO VORTA_PCP.CONTRATO (ID_CONTRATO, DESCRICAO, VALOR, SITUACAO, TIPO, "
           "CODIGO_INDICE) VALUES (30, 'Mercado interno', 1000, 4, 'I', 1)",
           "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO_CONTRATO (ID_ORDEM_COMPRA_GADO_CONTRATO, "
           "ID_ORDEM_COMPRA_GADO, ID_CONTRATO) VALUES (1, 101, 31)",
           "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO_CONTRATO (ID_ORDEM_COMPRA_GADO_CONTRATO, "
           "ID_ORDEM_COMPRA_GADO, ID_CONTRATO) VALUES (2, 101, 30)",
       })
    db.exec(sql);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    TQuery* c = d.Q_ContratoVenda;
    ASSERT_EQ(c->RecordCount(), 2);
    c->First();
    EXPECT_EQ(c->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Concluído");
    EXPECT_EQ(c->FieldByName("DESCRICAO_TIPO")->AsString(), "Consumo Interno");
    EXPECT_EQ(c->FieldByName("VALOR")->DisplayFormat, ",0.00");
    c->Next();
    EXPECT_EQ(c->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Em Produção");
    EXPECT_EQ(c->FieldByName("DESCRICAO_TIPO")->AsString(), "Exportação");
    EXPECT_EQ(c->FieldByName("CLIENTE")->AsString(), "AGROPECUARIA SERRA LTDA");
    EXPECT_EQ(c->FieldByName("REPRESENTANTE")->AsString(), "JOSE ASSESSOR");
    EXPECT_EQ(c->FieldByName("VALOR")->DisplayFormat, "US$ ,0.00");
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
