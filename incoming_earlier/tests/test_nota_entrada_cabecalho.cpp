// The earlier detail screen's header lookups as the clerk leaves each
// field: what a code fills in, what a code refuses (the focus goes back to
// it), and the total the value fields make.
#include <gtest/gtest.h>

#include <string>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaCabecalhoTest : public EarlierTest {
 protected:
  NotaEntradaCabecalhoTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, "
             "CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES "
             "(1, 10, 'RODOVIARIO', 1), (2, 20, 'AEREO', 0)",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
             "(300, 300, 'TRANSPORTES RAPIDO', 1), (301, 301, 'TRANSPORTES PARADOS', 0), "
             "(400, 400, 'COMPRADOR INATIVO', 0)",
             "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
             "RAZAO_SOCIAL, PLACA_VEICULO, UF_PLACA) VALUES (30, 300, 'TRANSPORTES RAPIDO', "
             "'ABC1D23', 'SP'), (31, 301, 'TRANSPORTES PARADOS', 'XYZ9K87', 'MG')",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES "
             "(9, 'COMPRADOR INATIVO', 400)",
             "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151",
             // The category asks for the note's reception, and books the
             // freight register: its notes have their transport tab.
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITA_NUMERO_RECEPCAO = 1, "
             "REGISTRO_88_GRF = 1",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
};

// Each refused code: the message, the focus back on its field, and what the
// refusal leaves in the record.
TEST_F(NotaEntradaCabecalhoTest, CodesThatCannotBeUsedAreRefusedAsTheirFieldIsLeft) {
  struct Caso {
    const char* nome;
    std::function<TDBEdit*(TF_Nota_Entrada_Detalhe&)> campo;
    const char* codigo;
    TMsgDlgType tipo;
    const char* mensagem;
    const char* coluna;  // cleared by the refusal, when given
  };
  const Caso casos[] = {
      {"an inactive supplier", [](auto& d) { return d.DBEdit1; }, "51", mtError,
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr},
      {"an unknown carrier", [](auto& d) { return d.DBEdit13; }, "77", mtWarning,
       "Tranportadora não encontrada ou não cadastrada!", nullptr},
      {"an inactive carrier", [](auto& d) { return d.DBEdit13; }, "31", mtError,
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr},
      {"an unknown transport modality", [](auto& d) { return d.DBEdit17; }, "99", mtWarning,
       "Modalidade de Transporte não encontrada!", nullptr},
      {"an inactive requester", [](auto& d) { return d.DBEdit11; }, "9", mtError,
       "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr},
      {"a reception not in the system", [](auto& d) { return d.DBEdit16; }, "5", mtWarning,
       "Recepção do Produto não informada no Sistema!", "ID_RECEPCAO_PRODUTO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      TDBEdit* campo = c.campo(d);
      d.panel_Solicitante->SetVisible(true);
      ui.expectDlg(c.tipo, c.mensagem);
      campo->typeAndLeave(c.codigo);
      if (c.coluna) {
        EXPECT_TRUE(d.MainTable->FieldByName(c.coluna)->IsNull());
      }
      if (campo != d.DBEdit11) {
        EXPECT_TRUE(campo->Focused());
      }
    });
    ui.verifyAllConsumed();
  }
}

// A known carrier brings its plate; the modality decides whether the plate
// is shown; the values make the note's total.
TEST_F(NotaEntradaCabecalhoTest, KnownCodesFillTheHeaderAndTheValuesMakeTheTotal) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    TQuery* n = d.MainTable;
    d.DBEdit13->typeAndLeave("30");
    EXPECT_EQ(n->FieldByName("RAZAO_SOCIAL")->AsString(), "TRANSPORTES RAPIDO");
    EXPECT_EQ(n->FieldByName("PLACA_VEICULO")->AsString(), "ABC1D23");
    d.DBEdit17->typeAndLeave("20");
    EXPECT_EQ(n->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->AsString(), "AEREO");
    EXPECT_FALSE(d.DBEditPlacaVeiculo->Visible());
    d.DBEdit17->typeAndLeave("10");
    EXPECT_TRUE(d.DBEditPlacaVeiculo->Visible());

    const std::pair<TDBEdit*, const char*> valores[] = {
        {d.DBEdit7, "1000,00"}, {d.DBEdit8, "50,00"},  {d.DBEditFrete, "20,00"},
        {d.DBEdit9, "5,00"},    {d.DBEdit27, "10,00"}, {d.DBEditST, "15,00"},
        {d.DBEditServico, "0"}};
    for (const auto& [campo, valor] : valores) campo->typeAndLeave(valor);
    EXPECT_DOUBLE_EQ(n->FieldByName("VALOR_TOTAL")->AsFloat(), 1000.0);
  });
  ui.verifyAllConsumed();
}

// On a CT-e the issuer is the carrier: another issuer proposes its own
// carrier record, asking first when the stored note names another one.
TEST_F(NotaEntradaCabecalhoTest, AnotherIssuerOfACTeProposesItsCarrier) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
           "(152, 152, 'TRANSPORTES DO SUL', 1)",
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
           "UF) VALUES (52, 152, 'TRANSPORTES DO SUL', '12.345.678/0001-90', 'RS')",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL) VALUES (32, 152, 'TRANSPORTES DO SUL')",
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 3, "
           "SEQUENCIAL_TRANSPORTADORA = 30",
       })
    db.exec(sql);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja alterar a Transportadora da aba de Transporte ?")
        .reply(mrYes);
    d.DBEdit1->typeAndLeave("52");
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 32);
    EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL")->AsString(), "TRANSPORTES DO SUL");
    // The same issuer left again proposes nothing.
    d.DBEdit1->typeAndLeave("52");
  });
  ui.verifyAllConsumed();
}

// A new note's company and currency: a company the user may not use is
// refused and cleared; a known currency shows its name.
TEST_F(NotaEntradaCabecalhoTest, ANewNotesCompanyMustBePermitted) {
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit28->typeAndLeave("1");
    ui.expectDlg(mtError, "Empresa não permitida ou não cadastrada!");
    d.DBEdit5->typeAndLeave("99");
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_EMPRESA")->IsNull());
    EXPECT_TRUE(d.DBEdit5->Focused());
    d.DBEdit5->typeAndLeave("1");
    EXPECT_FALSE(d.MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA")->IsNull());
    d.DBEdit31->typeAndLeave("1");
    EXPECT_FALSE(d.MainTable->FieldByName("DESCRICAO_INDICE")->IsNull());
    SaiSemGravar(d, d.MainTable);
  });
  antiga->B_Novo->userClick();
  ui.verifyAllConsumed();
}

}  // namespace
