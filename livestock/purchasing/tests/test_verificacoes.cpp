// Every save of an order passes the list's record checks: what refuses it,
// what passes, what the save fills in, and the receptions and producer's
// notes that follow a changed property.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

// Saves order 101 under many database states and checks which saves are refused, with which
// message, and what is stored. The fixture's Grava edits and posts the list's row directly, while
// the tests that need the form work on TF_OrdemCompraDetalhe inside a queued modal handler. Both
// ways share the list, opened on first use, so a test seeds its data before that. Expected
// messages are queued before the action that raises them, and results are read back from the
// tables.
class VerificacoesOrdem : public PurchasingTest {
 protected:
  // The order starts on property 10 of rancher 180. Property 11 has the same owner, so it is a
  // legitimate change; property 12 belongs to 181 and serves for the mismatch.
  VerificacoesOrdem() {
    db.exec(
        "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
        "CEP, NUMERO_CAR) VALUES (11, 180, 'Fazenda Retiro', '38000-000', 'MG-3170107-0002'), "
        "(12, 181, 'Fazenda Serra', '38000-000', 'MG-3170107-0003')");
    InsereOrdem({101, kHoje, "PE"});
  }
  // The list's order row in edit, its changes made by `muda`, then posted:
  // false when a check refused it (the row stays in edit, then cancelled).
  bool Grava(const std::function<void(TQuery&)>& muda) {
    // The list opens on the first call and is kept, so later calls in a test work on the same
    // dataset. Whoever needs it to read fresh data must free it and set it to null first.
    if (!lista) AbreLista();
    TQuery& ordem = *lista->MainTable;
    EXPECT_TRUE(ordem.Locate("Número Ordem Compra", Variant(101)));
    ordem.Edit();
    muda(ordem);
    // A refusal has to arrive as EAbort. Any other exception passes through and fails the test
    // instead of counting as a refused save.
    try {
      ordem.Post();
    } catch (const EAbort&) {
      EXPECT_TRUE(ordem.State() == dsEdit);
      // Without the cancel the row would keep the refused change, and the next call would start
      // from it instead of from the stored values.
      ordem.Cancel();
      return false;
    }
    // Posting runs the checks but leaves the change pending in the dataset. Applying writes it to
    // the database, where the tests count it, and committing then clears the pending changes.
    ordem.ApplyUpdates();
    ordem.CommitUpdates();
    return true;
  }
  // Changes the property code alone; the rancher's fields keep their values, which is what makes
  // property 12 a mismatch.
  static void Propriedade(TQuery& ordem, int id) {
    ordem.FieldByName("ID_PROPRIEDADE_RURAL")->SetAsFloat(id);
  }
};

// Each check refuses with its own message, the rest of the row as it was.
TEST_F(VerificacoesOrdem, EachCheckRefusesTheSaveWithItsMessage) {
  // One refused save: the state to prepare, the change to make and the message to expect. A null
  // preparo means that the reset state will do. Several statements are separated by semicolons,
  // with none after the last, because the loop adds it.
  struct Caso {
    const char* nome;
    const char* preparo;  // SQL run before the list opens
    std::function<void(TQuery&)> muda;
    TMsgDlgType tipo;  // mtCustom: a message box with caption "Atenção"
    const char* mensagem;
  };
  // For the cases where the prepared data alone is at fault: an edit posted without a change still
  // goes through the checks.
  const auto nada = [](TQuery&) {};
  // Some cases turn on details of their data. In "faturada" both lots have a release date and
  // belong to a settlement that is not cancelled. In "propriedade bloqueada" the January record is
  // approved, but the later one of March is pending, and its reason is the one shown. In "abate
  // fora da janela" a limit of 0 days leaves 15/03/2024 as the sole accepted day, so the next day
  // is refused. "recebimento de outro fornecedor" also stores buyer 5, which the loop does not
  // take back, so the cases after it run with that buyer.
  const Caso casos[] = {
      {"escala fechada",
       "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, "
       "DATA_FECHAMENTO) VALUES (1, 101, 1, DATE '2024-03-14')",
       [](TQuery& o) { Propriedade(o, 11); }, mtWarning,
       "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, "
       "não será possivel alterar Pecuarista e Propriedade Rural."},
      {"sem propriedade", nullptr,
       [](TQuery& o) { o.FieldByName("ID_PROPRIEDADE_RURAL")->Clear(); }, mtWarning,
       "ATENÇÃO! É necessário informar a Propriedade Rural!"},
      {"propriedade de outro", nullptr, [](TQuery& o) { Propriedade(o, 12); }, mtWarning,
       "ATENÇÃO! A proriedade rural informada não pertence a este produtor."},
      {"faturada",
       "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, "
       "DATA_LIBERACAO_FAT) VALUES (1, 101, 1, DATE '2024-03-14'), (2, 101, 2, DATE "
       "'2024-03-14'); "
       "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO) VALUES (1, "
       "101, 0); "
       "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 1), (1, 2)",
       nada, mtWarning, "Operação não Permitida!\r\nOrdem de Compra Faturada!"},
      {"propriedade bloqueada",
       "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
       "ID_PROPRIEDADE_RURAL, DATA, TIPO, SITUACAO_APROVACAO, MOTIVO) VALUES (1, 10, DATE "
       "'2024-01-10', 'B', 'A', 'LIBERADA'), (2, 10, DATE '2024-03-01', 'B', 'P', 'EMBARGO "
       "AMBIENTAL')",
       nada, mtCustom, "Atenção! Propriedade Rural Bloqueada!\rMotivo: EMBARGO AMBIENTAL"},
      {"abate fora da janela", "UPDATE VORTA_PEC.PARAMETROS SET DIAS_LIMITE_ABATE = 0",
       [](TQuery& o) { o.FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 1))); },
       mtWarning, "A Data do Abate deve estar entre: 15/03/2024 A 15/03/2024"},
      {"sem comprador", nullptr, [](TQuery& o) { o.FieldByName("Código Funcionário")->Clear(); },
       mtWarning,
       "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não "
       "possui o Comprador Informado."},
      {"rastreado sem procedência", "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET RASTREADO = 1", nada,
       mtWarning,
       "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é "
       "obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo "
       "animais Rastreados!"},
      {"recebimento de outro fornecedor",
       "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET CODIGO_FUNCIONARIO = 5; "
       "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
       "ID_ENTIDADE_PROPRIETARIO, PECUARISTA_PRINCIPAL) VALUES (1, 101, 180, 1)",
       nada, mtCustom,
       "Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou "
       "Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no "
       "Recebimento!"},
      {"sem cadastro ambiental",
       "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = NULL WHERE ID_PROPRIEDADE_RURAL = 10; "
       "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDA_CADAST_AMBIENTAL_RURAL = 1",
       nada, mtWarning,
       "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não "
       "possui o Cadastro Ambiental."},
      {"abate de terceiro sem estoque", "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET TIPO_ABATE = 'T'",
       nada, mtWarning,
       "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
       "Pecuarista 80 - ANTONIO DA BOA VISTA"},
      {"exportação sem procedência", "UPDATE VORTA_PEC.PARAMETROS SET HABILITADO_UE = 1", nada,
       mtWarning,
       "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União "
       "Européia\" marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso."},
      {"assessor inativo", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 170", nada,
       mtError,
       "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro "
       "de Entidades! "},
      {"pecuarista inativo", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 180",
       nada, mtError,
       "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"recebimento na mesma propriedade",
       "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_PROPRIEDADE_RURAL_RECEB = 10", nada, mtError,
       "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por "
       "favor verifique!"},
  };
  // The cases share one database and one order, so each round first undoes what earlier cases
  // prepared. A new case that touches another table or column needs its own reset here, or it can
  // make a later case stop at the wrong message.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_PEC.LOTE_ABATE");
    // The settlement row itself stays after "faturada"; with its links and the lots gone it no
    // longer refuses the cases that follow.
    db.exec("DELETE FROM VORTA_PEC.ACERTO_LOTE");
    db.exec("DELETE FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE");
    db.exec(
        "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET RASTREADO = 0, ID_PROPRIEDADE_RURAL_RECEB = "
        "NULL");
    // A wide window, so that the slaughter day passes except in the case that sets the limit to 0.
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET DIAS_LIMITE_ABATE = 365");
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1");
    db.exec("DELETE FROM VORTA_PEC.RECEBIMENTO_GADO");
    // Touches just the properties left without a number, which after "sem cadastro ambiental" is
    // property 10; the others keep theirs.
    db.exec("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET NUMERO_CAR = 'MG-1' WHERE NUMERO_CAR IS NULL");
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDA_CADAST_AMBIENTAL_RURAL = 0");
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET HABILITADO_UE = 0");
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET TIPO_ABATE = 'P'");
    // The block turns one or more statements into a single call: "A; B" is sent as "BEGIN A; B;
    // END;". The std::string comes first because two character pointers cannot be added.
    if (c.preparo) db.exec(std::string("BEGIN ") + c.preparo + "; END;");
    // The list of the previous case still holds the old rows and parameters. Freeing it makes
    // Grava open a new one on the prepared data, and the null is what tells Grava to do so.
    if (lista) {
      lista->Free();
      lista = nullptr;
    }
    // In this table mtCustom is a marker, not a dialog type to expect: it selects the message box
    // instead of the typed dialog.
    if (c.tipo == mtCustom)
      ui.expectBox(c.mensagem).reply(mrOk);
    else
      ui.expectDlg(c.tipo, c.mensagem).reply(mrOk);
    EXPECT_FALSE(Grava(c.muda));
    // There is one order, so a count of 1 means that its property is still 10, also after the
    // cases that tried 11, 12 or none.
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_PROPRIEDADE_RURAL = 10"), 1);
  }
}

// What passes: a lot not yet invoiced beside an invoiced one, an approval
// that lifted the block, a day at the window's edge; the save fills the
// planner's position and text.
TEST_F(VerificacoesOrdem, ASoundOrderIsStoredWithItsPlannerPlaceAndText) {
  // Two orders already stand on the day that order 101 will move to, so its place there can be
  // told from a default of 0.
  InsereOrdem({102, kHoje + 30, "PE"});
  InsereOrdem({103, kHoje + 30, "PE"});
  // Each statement comes close to a refusal. The window of 30 days ends exactly on the new
  // slaughter day. Both lots are in the settlement, but lot 2 has no release date, so the order
  // does not count as invoiced. The block record is approved, unlike the pending one that refuses
  // a save. The rancher's name is made longer than the planner's text will show.
  for (const char* sql : {
           "UPDATE VORTA_PEC.PARAMETROS SET DIAS_LIMITE_ABATE = 30",
           "UPDATE VORTA_VEN.ENTIDADE SET NOME = 'ANTONIO DA BOA VISTA NETO' WHERE ID_ENTIDADE = "
           "180",
           "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, "
           "DATA_LIBERACAO_FAT) VALUES (1, 101, 1, DATE '2024-03-14'), (2, 101, 2, NULL)",
           "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO) VALUES (1, "
           "101, 0)",
           "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 1), (1, 2)",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO, SITUACAO_APROVACAO, MOTIVO) VALUES (1, 10, DATE "
           "'2024-03-01', 'B', 'A', 'LIBERADA')",
       })
    db.exec(sql);
  EXPECT_TRUE(Grava([](TQuery& o) {
    o.FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 30)));
    o.FieldByName("CABECA")->SetAsFloat(42);
  }));
  // 45396 is the day number of 14/04/2024: kHoje is 45366, and 30 days are added.
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND DATA_ABATE = 45396 AND CABECA = 42"),
            1);
  // The planner shows the row as the save left it: after the day's two
  // orders, with its number, parties and heads.
  TQuery& ordem = *lista->MainTable;
  // The place equals the number of orders the day already had, here 102 and 103.
  EXPECT_EQ(ordem.FieldByName("CAMPO_RESOURCE")->AsFloat(), 2);
  // The stored name ends in NETO, but the text carries just its first 20 characters. The heads are
  // the 42 of this save, not an earlier value.
  EXPECT_EQ(ordem.FieldByName("NUMERO_DESCRICAO_OC")->AsString(),
            "O.C: Nº 101\r\nPec: ANTONIO DA BOA VISTA\r\nAss: JOSE ASSESSOR\r\nCabeças: 42");
}

// A changed property takes the order's receptions and producer's notes
// along once the clerk agrees; they go with the save, so a save refused
// after the question leaves them as they were.
TEST_F(VerificacoesOrdem, ReceptionsAndNotesFollowAChangedPropertyWithTheSave) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO) VALUES (1, 101, 10, 180)",
           "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
           "ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (1, 101, 180, 10)",
       })
    db.exec(sql);
  const char* pergunta =
      "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas "
      "Fiscais desta Ordem de Compra. Deseja continuar?";
  // With one reception and one note seeded, this is true just when both stand on the given
  // property; if one had moved without the other, it would be false for either number.
  auto seguiram = [this](int propriedade) {
    const std::string p = std::to_string(propriedade);
    return db.count("VORTA_PEC.RECEBIMENTO_GADO", "ID_PROPRIEDADE_RURAL = " + p) == 1 &&
           db.count("VORTA_PEC.NOTA_FISCAL_PRODUTOR", "ID_PROPRIEDADE_RURAL = " + p) == 1;
  };

  // Answering no refuses the whole save, so the order stays on property 10 along with its
  // reception and note.
  ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
  EXPECT_FALSE(Grava([](TQuery& o) { Propriedade(o, 11); }));
  EXPECT_TRUE(seguiram(10));

  // Agreed, but the buyer is missing: nothing of it stays.
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    Propriedade(*d.MainTable, 11);
    d.MainTable->FieldByName("Código Funcionário")->Clear();
    // The question comes before the check of the buyer, so the yes is already given when the save
    // is refused. This is the case that would show receptions moved too early.
    ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
    ui.expectDlg(mtWarning,
                 "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural "
                 "não possui o Comprador Informado.")
        .reply(mrOk);
    d.B_Grava->userClick();
    // Checked inside the handler, between the two saves; after the second one the difference could
    // no longer be seen.
    EXPECT_TRUE(seguiram(10));
    d.MainTable->FieldByName("Código Funcionário")->SetAsFloat(5);
    // The earlier yes is not remembered: the new attempt asks again, and this time the save goes
    // through.
    ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
    d.B_Grava->userClick();
  });
  // The edit button works on the current row, so the order is located first. The handler queued
  // above runs during the click, and the counts below see its result.
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  lista->B_Altera->userClick();
  EXPECT_TRUE(seguiram(11));
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_PROPRIEDADE_RURAL = 11"), 1);
}

// Under quota control a new order takes the price table valid on its
// slaughter day and is refused without one; an order already stored keeps
// the table it has.
TEST_F(VerificacoesOrdem, UnderQuotaControlANewOrderTakesTheValidPriceTable) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 2");
  // The table is valid from 16 to 31 March, so kHoje, the 15th, lies one day before it and kHoje +
  // 1 is its first day.
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_ORIGINACAO (ID_PRECO_ORIGINACAO, CODIGO_EMPRESA, DESCRICAO, "
      "SITUACAO, ENCERRADA, VIGENCIA_INICIAL, VIGENCIA_FINAL) VALUES (7, 1, 'MARCO', 'A', 0, "
      "DATE '2024-03-16', DATE '2024-03-31')");
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_ORIGINACAO_ITEM (ID_PRECO_ORIGINACAO_ITEM, "
      "ID_PRECO_ORIGINACAO, ID_ESPECIE_GADO, VALOR_BASE, VALOR_MARGEM_NEGOCIACAO) VALUES (1, 7, "
      "1, 300, 5)");
  // Order 101 has no price table and its slaughter day is not covered by table 7, yet the save
  // passes and the column stays null. This call also opens the list that the new orders below
  // need.
  EXPECT_TRUE(Grava([](TQuery& o) { o.FieldByName("CABECA")->SetAsFloat(30); }));
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_PRECO_ORIGINACAO IS NULL"), 1);

  // Enters a new order through the list and expects it to be refused with the given message, or
  // stored when recusa is null. The handler holds references to the arguments, which is sound
  // because the click that runs it comes before the lambda returns.
  auto novo = [this](double abate, const char* recusa) {
    ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
      TQuery* o = d.MainTable;
      // Buyer, rancher, owner and property are the same in both calls, so the slaughter day alone
      // decides the outcome.
      o->FieldByName("Código Funcionário")->SetAsFloat(5);
      o->FieldByName("Código Pecuarista")->SetAsFloat(kPecuarista);
      o->FieldByName("ID_ENTIDADE_PROPRIETARIO")->SetAsFloat(180);
      o->FieldByName("ID_PECUARISTA")->SetAsFloat(180);
      o->FieldByName("ID_PROPRIEDADE_RURAL")->SetAsFloat(kPropriedade);
      o->FieldByName("Data Abate")->SetValue(Variant(TDateTime(abate)));
      if (recusa) {
        ui.expectDlg(mtError, recusa).reply(mrOk);
        d.B_Grava->userClick();
        // The refused order remains unsaved in the open form, so the handler has to leave without
        // storing it; the count of 1 below relies on that.
        SaiSemGravar(d);
      } else {
        d.B_Grava->userClick();
      }
    });
    lista->B_Novo->userClick();
  };
  novo(kHoje,
       "Atenção! Não existe tabela de Preço vigente na data 15/03/2024. Por favor verifique!");
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO"), 1);
  // The first day of validity counts as valid, and the save itself writes table 7 into the order,
  // as no field is set for it here.
  novo(kHoje + 1, nullptr);
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_PRECO_ORIGINACAO = 7"), 1);
}

// A legal-person rancher's CNPJ is asked at the tax authority when the
// property changes: inactive, or not answered, the save is refused; an
// unchanged property and a natural person are not asked.
TEST_F(VerificacoesOrdem, ALegalPersonRanchersCnpjMustBeActiveAtTheTaxAuthority) {
  // The cached answer reports a registration found, cStat 111, but with cSit 0, not enabled. The
  // check must therefore read the registration's own status and not stop at a successful query.
  for (const char* sql : {
           "UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'J', CPF_CNPJ = '44.555.666/0001-99' "
           "WHERE ID_ENTIDADE = 180",
           // The registry is behind the e-document manager, which no one
           // answers here: only the day's cache does.
           "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA) VALUES (1, "
           "'127.0.0.1', 9)",
           "INSERT INTO VORTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES ('44.555.666/0001-99', "
           "'MG', '<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta "
           "cadastro com uma ocorrencia</xMotivo><UF>MG</UF><infCad><IE>1</IE><CNPJ>"
           "44555666000199</CNPJ><UF>MG</UF><cSit>0</cSit><xNome>FAZENDAS BOA VISTA LTDA"
           "</xNome></infCad></infCons></retConsCad>', SYSDATE)",
       })
    db.exec(sql);
  ui.expectDlg(mtWarning,
               "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente "
               "novamente.")
      .reply(mrOk);
  EXPECT_FALSE(Grava([](TQuery& o) { Propriedade(o, 11); }));

  // Without the cached answer the registry has to be asked, and nobody replies. That gives a
  // message of its own, apart from the one for an inactive CNPJ, but the save is refused as well.
  db.exec("DELETE FROM VORTA.CACHE_CADASTRO");
  ui.expectDlg(mtWarning,
               "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão "
               "ocorreu. Por favor, tente novamente mais tarde.")
      .reply(mrOk);
  EXPECT_FALSE(Grava([](TQuery& o) { Propriedade(o, 11); }));
  // The refused changes were cancelled, so the row is back on property 10 and this save alters the
  // heads alone. It passes though the registry still cannot be reached.
  EXPECT_TRUE(Grava([](TQuery& o) { o.FieldByName("CABECA")->SetAsFloat(25); }));

  db.exec("UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'F' WHERE ID_ENTIDADE = 180");
  // The same change that was refused twice now passes with the cache still empty, the rancher's
  // type being the one difference.
  EXPECT_TRUE(Grava([](TQuery& o) { Propriedade(o, 11); }));
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_PROPRIEDADE_RURAL = 11 AND CABECA = 25"),
            1);
}

// Where orders have a validity, the detail does not save a slaughter day
// past it; the list's own posts (a planner move) are not held to it.
TEST_F(VerificacoesOrdem, TheDetailKeepsTheSlaughterDayWithinTheOrdersValidity) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_VALIDADE_OC = 1");
  // 20/03/2024 is kHoje + 5, which makes that the last accepted day and kHoje + 6 the first
  // refused one.
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET DATA_VALIDADE = DATE '2024-03-20'");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.MainTable->FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 6)));
    ui.expectDlg(mtWarning,
                 "Operação não Permitida!\r\nA Data do Abate não poderá ser maior que a Data de "
                 "Validade da Ordem de Compra!")
        .reply(mrOk);
    // The refusal leaves the form open with its changes, so the day can be corrected and saved in
    // the same handler.
    d.B_Grava->userClick();
    d.MainTable->FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 5)));
    d.B_Grava->userClick();
  });
  // 45371 is kHoje + 5, or 20/03/2024: a slaughter day equal to the validity is stored.
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "DATA_ABATE = 45371"), 1);
  // Two days past the validity, yet accepted: the limit belongs to the detail form's save and is
  // not among the checks that run when the row is posted.
  EXPECT_TRUE(Grava(
      [](TQuery& o) { o.FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 7))); }));
}

// Deleting an order takes its modification requests with it.
TEST_F(VerificacoesOrdem, DeletingAnOrderRemovesItsModificationRequests) {
  // Request 1 belongs to order 101 and has an item and a term. Request 2 belongs to order 102 and
  // is there to show that the deletion does not reach other orders' requests.
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.MODIFICA_OC (ID_MODIFICA_OC, ID_ORDEM_COMPRA_GADO) VALUES (1, "
           "101), (2, 102)",
           "INSERT INTO VORTA_PEC.MODIFICA_OC_ITEM (ID_MODIFICA_OC_ITEM, ID_MODIFICA_OC, "
           "ID_ORDEM_COMPRA_GADO) VALUES (1, 1, 101), (2, 2, 102)",
           "INSERT INTO VORTA_PEC.MODIFICA_OC_PRAZO (ID_MODIFICA_OC_PRAZO, ID_MODIFICA_OC, "
           "ID_ORDEM_COMPRA_GADO) VALUES (1, 1, 101)",
       })
    db.exec(sql);
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  lista->B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO"), 0);
  // One request and one item are left of two, and the single term is gone with its order.
  EXPECT_EQ(db.count("VORTA_PEC.MODIFICA_OC"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.MODIFICA_OC_ITEM"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.MODIFICA_OC_PRAZO"), 0);
}

}  // namespace
}  // namespace vorta
