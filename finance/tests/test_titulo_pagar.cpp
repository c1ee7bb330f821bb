// The payable title record as every caller's title goes through it: the
// defaults a new title gets, the checks that refuse one before it is
// stored, which titles the list holds for the states asked, and the change
// that opens an approved title only for viewing where the company says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class TituloPagar : public FinanceTest {
 protected:
  TituloPagar() {
    // Species TIT exists but is not the user's; AAA is, and sorts first.
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (2, 'TIT', 'TITULO'), (3, 'AAA', 'AVULSO')");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) "
        "SELECT 3, USUARIO FROM VORTA_FIN.ESPECIE_TITULO_USUARIO");
  }
  // The clerk's typing of a title that may be stored: supplier, number,
  // due date and value.
  static void Preenche(TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit2->typeAndLeave("50");
    d.DBEdit4->typeAndLeave("FAT-77");
    d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
    d.DBEdit_Valor->typeAndLeave("1250,40");
  }
  std::string Coluna(const std::string& coluna) {
    return db.value("SELECT " + coluna + " FROM VORTA_FIN.TITULO_PAGAR").AsString();
  }
};

TEST_F(TituloPagar, ANewTitleTakesTheDefaultsAndIsStoredAsTyped) {
  NovoTitulo({}, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery* t = d.Titulo();
    EXPECT_EQ(t->FieldByName("CODIGO_ESPECIE")->AsString(), "DUP");
    EXPECT_EQ(t->FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_EQ(t->FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "00");
    EXPECT_EQ(t->FieldByName("DATA_EMISSAO")->AsDateTime(), EncodeDate(2024, 3, 15));
    Preenche(d);
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(db.value("SELECT VALOR FROM VORTA_FIN.TITULO_PAGAR").AsFloat(), 1250.40);
  EXPECT_EQ(Coluna("NUMERO_TITULO || '|' || SEQUENCIAL_ESPECIE_TITULO || '|' || "
                   "CODIGO_EMPRESA || '|' || CODIGO_EMPRESA_LOCAL || '|' || MODALIDADE_PAGAMENTO "
                   "|| '|' || NUMERO_TITULO_BANCO || '|' || ABATIMENTO"),
            "FAT-77|1|1|1|00|.|0");
  EXPECT_EQ(db.value("SELECT DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR").AsDateTime(),
            EncodeDate(2024, 4, 15));
}

// Each check of the record before it is stored, on a title the clerk typed
// whole but for the one thing the check is about.
struct Recusa {
  const char* nome;
  std::vector<std::string> linhas;  // the rows the case starts from
  TCamposTitulo campos;             // what the calling screen set
  std::function<void(TF_Titulo_Pagar_Detalhe&)> digita;
  TMsgDlgType tipo;
  std::string mensagem;
};

class Recusas : public TituloPagar, public ::testing::WithParamInterface<Recusa> {};

TEST_P(Recusas, EachCheckRefusesTheTitleWithItsMessage) {
  const Recusa& caso = GetParam();
  for (const std::string& sql : caso.linhas) db.exec(sql);
  NovoTitulo(caso.campos, [&](TF_Titulo_Pagar_Detalhe& d) {
    if (d.Titulo()->FieldByName("CODIGO_FORNECEDOR")->IsNull()) d.DBEdit2->typeAndLeave("50");
    d.DBEdit4->typeAndLeave("FAT-77");
    d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
    if (caso.digita) caso.digita(d);
    ui.expectDlg(caso.tipo, caso.mensagem);
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TituloPagar, Recusas,
    ::testing::Values(
        Recusa{"FornecedorInativo",
               {"UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = 'I'"},
               {},
               nullptr,
               mtError,
               "Fornecedor inexistente ou inativo!"},
        Recusa{"EntidadeInativa",
               {"UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0"},
               {{"CODIGO_FORNECEDOR", Variant(50)}},
               nullptr,
               mtError,
               "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
               "de Entidades! "},
        Recusa{"DescontoSemData",
               {},
               {},
               [](TF_Titulo_Pagar_Detalhe& d) { d.DBEdit_Desconto->typeAndLeave("5"); },
               mtError,
               "Foi informado Desconto para este Título mas não foi informado a Data Limite do "
               "Desconto. Por favor, verifique!"},
        Recusa{"EspecieDeOutroUsuario",
               {},
               {{"CODIGO_ESPECIE", Variant("TIT")}},
               nullptr,
               mtError,
               "Espécie de título não permitida para o usuário! Por favor, verifique!"},
        Recusa{"ContratoSemContrato",
               {},
               {{"ORIGEM", Variant("T")}},
               nullptr,
               mtWarning,
               "É necessário informar o contrato !"}),
    [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

// A title due more days after its issue than the local company allows is
// refused once it has cost rows; exactly the allowed days pass.
TEST_F(TituloPagar, TheDueDateHorizonHoldsForATitleWithCostRows) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 30");
  InsereTitulo(10, 300);
  InsereTitulo(11, 300, "NF101-1/1");
  InsereCusto(1, 10, 300);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit_Vencimento->typeAndLeave("15/04/2024");

    ui.expectDlg(mtInformation, "Data vencimento maior que 30 dias!");
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
    d.DBEdit_Vencimento->typeAndLeave("14/04/2024");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  NoTitulo(11, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit_Vencimento->typeAndLeave("15/05/2024");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(db.value("SELECT DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR WHERE "
                     "SEQUENCIAL_TITULO_PAGAR = 10")
                .AsDateTime(),
            EncodeDate(2024, 4, 14));
}

// Removing the payee of an approved title is refused as changing it is; on
// a title still pending it is stored.
TEST_F(TituloPagar, TheFavouredPartyOfAnApprovedTitleStaysAsApproved) {
  for (const char* situacao : {"A", "N"}) {
    SCOPED_TRACE(situacao);
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    InsereTitulo(10, 300, "NF100-1/3", {{"CODIGO_FAVORECIDO", "60"}});
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = :S",
            {{"S", Variant(situacao)}});
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.tbFavorecido);
      d.edtFavorecido->typeAndLeave("0");
      if (std::string(situacao) == "A")
        ui.expectDlg(mtError,
                     "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                     "necessário desfaça o processo de aprovação!");
      d.B_Grava->userClick();
    });
    EXPECT_EQ(db.value("SELECT CODIGO_FAVORECIDO FROM VORTA_FIN.TITULO_PAGAR").AsInteger(),
              std::string(situacao) == "A" ? 60 : 0);
  }
}

// The window of emission dates a stand-alone title may take: five days back
// to today; a note's title has none.
TEST_F(TituloPagar, AStandAloneTitleIsIssuedWithinTheDaysAllowed) {
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES "
      "('p$dias_emissao_titulo_avulso', 5)");
  NovoTitulo({}, [&](TF_Titulo_Pagar_Detalhe& d) {
    ASSERT_TRUE(d.DBEdit_Emissao->Enabled());
    Preenche(d);
    d.DBEdit_Emissao->typeAndLeave("09/03/2024");
    ui.expectBox("Data de Emissão não permitida!\r Informe uma data entre 10/03/2024 e 15/03/2024")
        .withCaption("Atenção");
    d.B_Grava->userClick();
    EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR"), 0);
    d.DBEdit_Emissao->typeAndLeave("10/03/2024");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  NovoTitulo({{"ORIGEM", Variant("M")},
              {"CODIGO_FORNECEDOR", Variant(kFornecedor)},
              {"DATA_EMISSAO", Variant(EncodeDate(2024, 3, 1))}},
             [&](TF_Titulo_Pagar_Detalhe& d) {
               EXPECT_FALSE(d.DBEdit_Emissao->Enabled());
               d.DBEdit4->typeAndLeave("FAT-78");
               d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
               d.B_Grava->userClick();
               EXPECT_FALSE(d.Visible());
             });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR"), 2);
}

// What the list holds for each choice of states, of titles open or settled,
// due or overdue on the server's day; the user sees only the titles he
// created unless he may see them all, and never those of species not his.
TEST_F(TituloPagar, TheStatesChooseTheTitlesListed) {
  for (int chave : {1, 2, 3, 4, 5, 6})
    InsereTitulo(chave, 100, (chave == 4 ? "B-" : "A-") + std::to_string(chave));
  for (const char* sql : {
           "UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = DATE '2024-03-10' "
           "WHERE SEQUENCIAL_TITULO_PAGAR IN (2, 4)",
           "UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_BAIXA = DATE '2024-03-12' "
           "WHERE SEQUENCIAL_TITULO_PAGAR IN (3, 4)",
           "UPDATE VORTA_FIN.TITULO_PAGAR SET USUARIO_CRIACAO = 'OUTRO' "
           "WHERE SEQUENCIAL_TITULO_PAGAR = 5",
           "UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 2 "
           "WHERE SEQUENCIAL_TITULO_PAGAR = 6",
       })
    db.exec(sql);
  struct Caso {
    bool abertos, liquidados, vencidos;
    std::string palavra;
    std::vector<int> chaves;
  };
  auto lista = [&](const Caso& caso) {
    TAberturaTituloPagar abertura;
    TF_Titulo_Pagar& l = abertura.Lista();
    for (auto [caixa, marcada] : {std::pair{l.CkbAbertos, caso.abertos},
                                  {l.CkbLiquidados, caso.liquidados},
                                  {l.CkbVencidos, caso.vencidos}})
      if (caixa->Checked() != marcada) caixa->userClick();
    l.Word_Search->typeText(caso.palavra);
    l.B_Pesquisa->userClick();
    std::vector<int> chaves;
    for (l.Q_TituloPagar->First(); !l.Q_TituloPagar->Eof(); l.Q_TituloPagar->Next())
      chaves.push_back(l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
    std::sort(chaves.begin(), chaves.end());
    return chaves;
  };
  for (const Caso& caso : std::vector<Caso>{
           {true, false, false, "", {1}},
           {true, true, false, "", {1, 3, 4}},
           {true, false, true, "", {1, 2}},
           {false, true, false, "", {3, 4}},
           {false, true, true, "", {2, 4}},
           {false, false, true, "", {2}},
           {true, true, true, "", {1, 2, 3, 4}},
           {false, false, false, "", {1, 2, 3, 4}},
           {false, false, false, "a-", {1, 2, 3}},
       }) {
    SCOPED_TRACE(testing::Message()
                 << caso.abertos << caso.liquidados << caso.vencidos << caso.palavra);
    EXPECT_EQ(lista(caso), caso.chaves);
  }
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 1");
  EXPECT_EQ(lista({true, false, false, "", {}}), (std::vector<int>{1, 5}));
}

// A title with an approval on record opens only to be looked at unless its
// company lets approved titles change.
TEST_F(TituloPagar, AnApprovedTitleOpensForChangeOnlyWhereTheCompanyAllows) {
  InsereTitulo(10, 300);
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, "
      "DATA) VALUES (10, 'A', 'GERENTE', DATE '2024-03-14')");
  for (int altera : {0, 1}) {
    SCOPED_TRACE(altera);
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = :A", {{"A", Variant(altera)}});
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_EQ(d.Titulo()->State() == dsEdit, altera == 1);
      EXPECT_EQ(d.DBEdit_Valor->Enabled(), altera == 1);
      EXPECT_EQ(d.DBEdit_Vencimento->Enabled(), altera == 1);
      EXPECT_FALSE(d.B_Novo->Enabled());
    });
  }
}

}  // namespace
