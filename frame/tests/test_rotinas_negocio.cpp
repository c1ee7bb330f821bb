// Business rules of incoming-note items, CNPJs, order categories, boletos,
// weighings, rights and the one-query lookups.
#include <gtest/gtest.h>

#include "database/TestDatabase.h"
#include "frame/RotinasNegocio.h"
#include "frame/tests/FrameTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

// One row of the ICMS table. Rows are filled by position, the first fifteen numbers going in and
// the last six expected back, so a field added or moved here shifts the numbers after it in each
// row.
struct Item {
  double aliquota, reducao, base;
  double diferimento;
  int especial, ignoraDesconto, calcula, atualiza, tipo;
  double ipi, frete, acessoriasNota, totalNota, valor, descontoNota;
  // Expected.
  double aliquotaFinal, reducaoFinal, baseFinal, icms, rateioDesconto, rateioAcessorias;
};

TEST(RotinasNegocio, IcmsOfAnIncomingItem) {
  TestDatabase db;
  // In the untaxed row the item is half of the note (1000 of 2000), so it bears half of the note's
  // discount (100 gives 50) and half of its expenses (30 gives 15). Freight and IPI belong to the
  // item already and enter whole: 1000 + 50 + 20 + 15 - 50 = 1035.
  const Item casos[] = {
      // Taxed, 10% reduction, 12%: base 900, ICMS 108; half deferred: 54.
      {12, 10, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1000, 1000, 0, 12, 10, 900, 108, 0, 0},
      {12, 10, 0, 50, 0, 0, 1, 0, 1, 0, 0, 0, 1000, 1000, 0, 12, 10, 900, 54, 0, 0},
      // Untaxed: rate and reduction cleared, base = value + IPI + freight + expenses - discount.
      {12, 10, 0, 0, 0, 0, 1, 0, 2, 50, 20, 30, 2000, 1000, 100, 0, 0, 1035, 0, 50, 15},
      // ... ignoring the discount keeps it in the base.
      {12, 10, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 2000, 1000, 100, 0, 0, 1000, 0, 50, 0},
      // Special situation: the given base is kept and taxed, then deferred.
      {12, 0, 500, 50, 1, 0, 0, 0, 2, 0, 0, 0, 1000, 1000, 0, 12, 0, 500, 30, 0, 0},
      // A base already set stays unless asked to update it.
      {10, 0, 700, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1000, 1000, 0, 10, 0, 700, 70, 0, 0},
      {10, 0, 700, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1000, 1000, 0, 10, 0, 1000, 100, 0, 0},
      // Taxed with a discount share: reduction over value less the share.
      {10, 10, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 3000, 1400, 10, 10, 10, 1255.8, 125.58, 4.67, 0},
  };
  for (const Item& c : casos) {
    SCOPED_TRACE(::testing::Message() << "tipo " << c.tipo << " valor " << c.valor << " base "
                                      << c.base << " dif " << c.diferimento);
    // Rate, reduction and base are both read and written by the routine, so each case works on
    // copies of the constant row. The three pure results start at -1 because many rows expect 0,
    // which an output left untouched would otherwise match.
    double aliquota = c.aliquota, reducao = c.reducao, base = c.base, icms = -1, acess = -1,
           desc = -1;
    // The two literal ones are the item and the note. Neither has a row in this database and there
    // is no configuration row either, so the tax is reckoned on top of the base. The literal 0
    // after desc turns off the cent adjustment that has its own test below.
    CalculaICMSItemEntrada(aliquota, reducao, base, c.diferimento, c.especial, c.ignoraDesconto, 1,
                           1, c.calcula, c.atualiza, icms, acess, desc, 0, c.tipo, c.ipi, c.frete,
                           c.acessoriasNota, c.totalNota, c.valor, c.descontoNota);
    EXPECT_DOUBLE_EQ(aliquota, c.aliquotaFinal);
    EXPECT_DOUBLE_EQ(reducao, c.reducaoFinal);
    EXPECT_NEAR(base, c.baseFinal, 1e-9);
    EXPECT_NEAR(icms, c.icms, 1e-9);
    // The shares come back rounded to cents, and the base is built on the rounded share. In the
    // last row 10 x 1400 / 3000 = 4.666... becomes 4.67, then (1400 - 4.67) x 0.9 = 1255.797
    // becomes 1255.80, and 10% of that is 125.58.
    EXPECT_DOUBLE_EQ(desc, c.rateioDesconto);
    EXPECT_DOUBLE_EQ(acess, c.rateioAcessorias);
  }
}

// Here the price already contains the tax, so the routine splits it: tax = price / ((100 + rate) /
// rate), and the base is what remains.
TEST(RotinasNegocio, TaxInsideThePriceRoundsToWholeUnitsInTheNationalCurrency) {
  TestDatabase db;
  // This row switches the calculation to tax inside the price; the test above runs without it.
  // MOEDA_NACIONAL is also the value a note's CODIGO_INDICE is compared with to decide between
  // whole units and cents.
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (5860, 1)");
  // Note 1 carries the national currency's index and note 2 another one, so the same price goes
  // through both roundings.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE) VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE) VALUES (2, 2)");
  struct Caso {
    double nota, icms;
  };
  // 1000.40 with 22% inside: 1000 / (122 / 22) = 180.33 gives 180 in whole units;
  // in cents 1000.40 / (122 / 22) = 180.40.
  for (const Caso& c : {Caso{1, 180}, Caso{2, 180.40}}) {
    double aliquota = 22, reducao = 0, base = 0, icms = 0, acess = 0, desc = 0;
    CalculaICMSItemEntrada(aliquota, reducao, base, 0, 0, 0, 1, c.nota, 1, 0, icms, acess, desc, 0,
                           1, 0, 0, 0, 1000.40, 1000.40, 0);
    EXPECT_NEAR(icms, c.icms, 1e-9) << c.nota;
    // The two parts must add up to the price as rounded for the note's currency. For note 1 the
    // price itself drops to 1000 before the split, giving 820 + 180; for note 2 it is 820 +
    // 180.40.
    EXPECT_NEAR(base + icms, c.nota == 1 ? 1000 : 1000.40, 1e-9) << c.nota;
  }
}

// Guards the recomputing of a saved item: the base that comes in may be the result of an earlier
// split and must not be split again.
TEST(RotinasNegocio, ABaseKeptFromAnEarlierRunDoesNotShrinkWhenTheItemIsRecomputed) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (5860, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE) VALUES (2, 2)");
  // 1100 with 10% inside: 100 of tax on a base of 1000, however often the
  // item is recomputed without asking for a new base.
  double aliquota = 10, reducao = 0, base = 0, icms = 0, acess = 0, desc = 0;
  // The variables live outside the loop, so the second pass receives base 1000 from the first.
  // Were that taken for a price with the tax inside, it would give 1000 / 11 = 90.91 of tax on a
  // base of 909.09, and shrink further on each pass.
  for (int vez = 0; vez < 3; ++vez) {
    CalculaICMSItemEntrada(aliquota, reducao, base, 0, 0, 0, 1, 2, 1, 0, icms, acess, desc, 0, 1, 0,
                           0, 0, 1100, 1100, 0);
    EXPECT_NEAR(base, 1000, 1e-9) << vez;
    EXPECT_NEAR(icms, 100, 1e-9) << vez;
  }
}

// The rounded shares of a discount need not add up to it. Here 10 over items of 1400, 800 and 800
// gives 4.67 + 2.67 + 2.67 = 10.01, and the largest item takes the odd cent.
TEST(RotinasNegocio, RoundingCentsGoToTheLargestItem) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA) VALUES (1)");
  // Item 1 is stored with no discount yet, while items 2 and 3 already hold 2.67 each, so what is
  // left for item 1 is 10 - 2.67 - 2.67 = 4.66.
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (1, 1, 1400, 0, 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (2, 1, 800, 2.67, 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (3, 1, 800, 2.67, 0)");
  struct Caso {
    double item, valor;
    int ajusta;
    double esperado;
  };
  // The second case shows the plain share when no adjustment is asked for. The third asks for it
  // on an item that is not the largest, which keeps its rounded 2.67.
  for (const Caso& c : {Caso{1, 1400, 1, 4.66}, Caso{1, 1400, 0, 4.67}, Caso{2, 800, 1, 2.67}}) {
    double aliquota = 0, reducao = 0, base = 0, icms = 0, acess = 0, desc = 0;
    CalculaICMSItemEntrada(aliquota, reducao, base, 0, 0, 0, c.item, 1, 1, 0, icms, acess, desc,
                           c.ajusta, 1, 0, 0, 0, 3000, c.valor, 10);
    EXPECT_DOUBLE_EQ(desc, c.esperado) << c.item << " " << c.ajusta;
  }
}

TEST(RotinasNegocio, CnpjAndOrderCategory) {
  TestDatabase db;
  // For 112223330001 the weighted sum is 102, remainder 3, so the first digit is 11 - 3 = 8; with
  // the 8 appended the sum is 120, remainder 10, so the second is 1. The run of nines already
  // fails on its first digit, which would have to be 6.
  EXPECT_TRUE(CNPJValido("11.222.333/0001-81"));
  EXPECT_FALSE(CNPJValido("11.222.333/0001-82"));
  EXPECT_FALSE(CNPJValido("99.999.999/9999-99"));

  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (2, 0)");
  ScriptedInteraction ui;
  // Category 0 stands for none chosen and passes although it has no row. It and the active
  // category must pass silently, since no box has been announced at this point.
  EXPECT_TRUE(ValidaCategoriaPedido(0));
  EXPECT_TRUE(ValidaCategoriaPedido(1));
  // A box has to be announced before the call that opens it. The inactive and the unregistered
  // category are both refused, but each with its own text.
  ui.expectBox("Atenção! Esta categoria está desativada!").withCaption("Atenção");
  EXPECT_FALSE(ValidaCategoriaPedido(2));
  ui.expectBox("Categoria não cadastrada!").withCaption("Atenção");
  EXPECT_FALSE(ValidaCategoriaPedido(3));
  ui.verifyAllConsumed();
}

using RotinasNegocioTest = FrameTest;

// The lookup in the tax situation table and the state of the edit are checked together: a disabled
// edit is also grey and its field is set to 0, so no old percentage stays behind in a record that
// may not have one.
TEST_F(RotinasNegocioTest, DeferralEditFollowsTheTaxSituation) {
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO) "
      "VALUES ('051', 1)");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO) "
      "VALUES ('000', 0)");
  TMemTable item(nullptr);
  item.FieldDefs.Add("ICMS_DIFERIDO", ftFloat);
  item.CreateDataSet();
  TDataSource fonte(nullptr);
  fonte.SetDataSet(&item);
  // The form is declared after the table and the data source, so it is destroyed first, while what
  // the edit is bound to still exists.
  auto form = Create<TForm>();
  auto* edit = make<TDBEdit>(form.get(), "DBEdit_Diferimento", form.get());
  edit->bind(&fonte, "ICMS_DIFERIDO");
  struct Caso {
    const char* situacao;
    int permite;
    bool habilitado;
  };
  // -1 looks the situation up; a given answer is taken as it is.
  const Caso casos[] = {{"051", -1, true},
                        {"000", -1, false},
                        {"999", -1, false},
                        {"000", 1, true},
                        {"051", 0, false}};
  // Situation 999 has no row and counts as not deferred. The last two rows pass an answer that
  // contradicts the table, which proves that the table is not consulted then.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.permite));
    // The routine writes to the field, so a record must be in edit when it is called. The 33 set
    // next shows whether the value was kept or cleared, and Cancel drops the record so that the
    // next case starts afresh.
    item.Append();
    item.FieldByName("ICMS_DIFERIDO")->SetAsFloat(33);
    HabilitaDiferimento(c.situacao, edit, c.permite);
    EXPECT_EQ(edit->Enabled(), c.habilitado);
    EXPECT_EQ(edit->Color, c.habilitado ? clWhite : clMenu);
    EXPECT_DOUBLE_EQ(item.FieldByName("ICMS_DIFERIDO")->AsFloat(), c.habilitado ? 33 : 0);
    item.Cancel();
  }
}

TEST_F(RotinasNegocioTest, StOperationOfANatureAndItsTypeList) {
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, "
      "OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES ('5405', 'S', '12', '13')");
  // A second argument other than zero picks OPERACAO_ST_DIEF and zero picks OPERACAO_ST_DIEF_SEM.
  // The nature's type must be in the list: with only 'E' given, this nature of type 'S' yields
  // null and not an empty text.
  EXPECT_EQ(BuscaOperacaoSTDief("'S', 'E'", 10.5, Variant("5405")).AsString(), "12");
  EXPECT_EQ(BuscaOperacaoSTDief("'S'", 0, Variant("5405")).AsString(), "13");
  EXPECT_TRUE(BuscaOperacaoSTDief("'E'", 1, Variant("5405")).IsNull());
  // The list is written into the statement: anything but literals is refused.
  for (const char* lista : {"'S') OR (1=1", "'S'; DELETE VORTA.DUAL", "", "S"})
    EXPECT_THROW(BuscaOperacaoSTDief(lista, 1, Variant("5405")), Exception) << lista;
}

// Title 1 on account 10 (boleto kind 1), its note's NF-e in `situacao`.
void TituloComNota(TestDatabase& db, const char* situacao, int forma) {
  // The titles name only the bank; the account is reached through the bank's row. Number 12345 and
  // digit 6 make up the 12345-6 of the warning.
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
      "(237, 'Banco', 10)");
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
      "NUMERO_CONTA, DIGITO) VALUES (10, 237, '12345', '6')");
  // Two titles of the same bank and kind hang on note 50, so that the check by note has something
  // to repeat if it went title by title.
  for (int titulo : {1, 2})
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_BANCO, "
        "ID_ESPECIE_COBRANCA) VALUES (:T, 237, 1)",
        {{"T", Variant(titulo)}});
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 50)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (2, 50)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (50, "
      "60)");
  // Only the electronic note varies between the cases. It is reached from the title by way of
  // outgoing note 50 and its ID_NOTA_FISCAL 60.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES "
      "(60, :S, :F)",
      {{"S", Variant(situacao)}, {"F", Variant(forma)}});
}

// The approval is held per pair of collection kind and account, here kind 1 on account 10, the
// pair of both titles.
void Homologa(TestDatabase& db) {
  db.exec(
      "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
      "SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 10)");
}

// The text is compared as a whole, including the kind padded to five digits and the two blanks
// after it.
const char* kNaoHomologada =
    "ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de "
    "cobrança 00001  e não será possível a emissão do boleto, por favor, contacte o "
    "administrador do sistema!";

TEST_F(RotinasNegocioTest, BoletoNeedsHomologationAndAnAuthorisedNote) {
  struct Caso {
    const char* situacao;
    int forma;
    bool homologado;
    const char* aviso;  // nullptr: none
    bool permite;
  };
  // Situation D passes only with emission form 2. The last row has an authorised note but no
  // approval, so each of the two conditions is seen to refuse by itself.
  const Caso casos[] = {
      {"A", 1, true, nullptr, true},
      {"D", 2, true, nullptr, true},  // contingency: printed before transmission
      {"D", 1, true, "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !",
       false},
      {"A", 1, false, kNaoHomologada, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + std::to_string(c.forma) + (c.homologado ? "h" : ""));
    // The database lasts for the whole test while TituloComNota inserts the same keys for each
    // case, so the tables are emptied first. Clearing the approvals also keeps one case from
    // approving the next.
    db.exec("DELETE VORTA_FIN.HOMOLOGACAO_BOLETO");
    db.exec("DELETE VORTA_FIN.BANCO");
    db.exec("DELETE VORTA_FIN.CONTA_CORRENTE");
    db.exec("DELETE VORTA_FIN.TITULO_RECEBER");
    db.exec("DELETE VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER");
    db.exec("DELETE VORTA_MAT.NOTA_SAIDA");
    db.exec("DELETE VORTA_NFE.NOTA_FISCAL");
    TituloComNota(db, c.situacao, c.forma);
    if (c.homologado) Homologa(db);
    if (c.aviso) ui.expectBox(c.aviso).withCaption(".:: Advertência ::.");
    EXPECT_EQ(PermiteImprimirBoleto("V", Variant(1)), c.permite);
    // Both titles share kind and account: the note is checked once.
    if (c.aviso) ui.expectBox(c.aviso).withCaption(".:: Advertência ::.");
    EXPECT_EQ(PermiteImprimirBoletosNota(Variant(50)), c.permite);
    ui.verifyAllConsumed();
  }
  // An unknown title is refused without a word; a silent check does not warn.
  EXPECT_FALSE(PermiteImprimirBoleto("V", Variant(99)));
  // The last case left no approval behind, so this is refused, and false as the second argument
  // keeps the box from opening. Note 51 below has no titles, hence nothing to object to, and is
  // allowed.
  EXPECT_FALSE(VerificaHomologacaoBoleto("12345-6", false, Variant(2), Variant(10)));
  EXPECT_TRUE(PermiteImprimirBoletosNota(Variant(51)));
}

// The routine answers with a text, empty when the weighing may be used. The objections to an
// existing weighing are gathered and joined, not cut off at the first one.
TEST_F(RotinasNegocioTest, WeighingThatMayCloseARomaneio) {
  // SYSDATE is 15/03/2024 10:00; a weighing of the 12th is still in time.
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, DESABILITAR_PESAGEM_BALANCAO, "
      "PERMITE_PESAGEM_MULT_ROMANEIO) VALUES (1, 0, 0)");
  db.exec(
      "INSERT INTO VORTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, CONFERE_FATURAMENTO) "
      "VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, CONFERE_FATURAMENTO) "
      "VALUES (2, 0)");
  struct Pesagem {
    int id, categoria;
    double criacao, tara;
    int cancelado;
  };
  // Weighing 1 is from noon of the 12th and weighing 2 from 21:36 of the 11th (45362.9), which is
  // a day too early. Weighing 3 is cancelled, has no tare and sits in a category not meant for
  // this use, so it collects three messages in that order.
  for (const Pesagem& p : {Pesagem{1, 1, 45363.5, 9000, 0}, Pesagem{2, 1, 45362.9, 9000, 0},
                           Pesagem{3, 2, 45366, 0, 1}, Pesagem{4, 1, 45366, 9000, 0}})
    db.exec(
        "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, ID_CATEGORIA_PESAGEM, CODIGO_EMPRESA, "
        "DATA_CRIACAO, TARA, CANCELADO) VALUES (:ID, :C, 1, :D, :T, :X)",
        {{"ID", Variant(p.id)},
         {"C", Variant(p.categoria)},
         {"D", Variant(TDateTime(p.criacao))},
         {"T", Variant(p.tara)},
         {"X", Variant(p.cancelado)}});
  // Weighing 4 serves romaneio 30 and its child 31; romaneio 40 is another load.
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, ID_PESAGEM) VALUES (30, 4)");
  // Romaneio 31 names 30 as its master. That link is why 31 may use weighing 4, while 40, which
  // has no tie to 30, is refused.
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, ID_PESAGEM, "
      "SEQUENCIAL_ROMANEIO_MESTRE) VALUES (31, 4, 30)");
  struct Caso {
    int romaneio, pesagem;
    std::string mensagem;
  };
  const Caso casos[] = {
      {30, 1, ""},
      {30, 9, "A Pesagem informada não está cadastrada!\r\n"},
      {30, 2,
       "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
       "nova pesagem!\r\n"},
      {30, 3,
       "Esta Pesagem está cancelada!\r\nEsta Pesagem não possui a tara informada!\r\nA categoria "
       "desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! "
       "Verifique!"},
      {30, 4, ""},
      {31, 4, ""},
      {40, 4, "A Pesagem informada já está relacionada ao Romaneio: 30. Verifique!\r\n"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ValidaPesagemRomaneio(Variant(c.romaneio), Variant(c.pesagem)), c.mensagem)
        << c.romaneio << " " << c.pesagem;
  // With several romaneios allowed on a weighing, another load may share it.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET PERMITE_PESAGEM_MULT_ROMANEIO = 1");
  EXPECT_EQ(ValidaPesagemRomaneio(Variant(40), Variant(4)), "");
}

// The weighing's window runs from the day three days back to the end of
// today, whatever the hour of the weighing or of the clock.
TEST_F(RotinasNegocioTest, WeighingWindowRunsToTheEndOfToday) {
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, DESABILITAR_PESAGEM_BALANCAO, "
      "PERMITE_PESAGEM_MULT_ROMANEIO) VALUES (1, 0, 0)");
  db.exec(
      "INSERT INTO VORTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, CONFERE_FATURAMENTO) "
      "VALUES (1, 1)");
  // This romaneio has no weighing of its own and the weighings below belong to none, so only the
  // date can decide.
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (30)");
  const std::string velha =
      "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
      "nova pesagem!\r\n";
  const double hoje = 45366;  // 15/03/2024
  struct Caso {
    const char* quando;
    double criacao, relogio;
    bool aceita;
  };
  // With today at 45366 the window takes in 45363.0 and everything before 45367.0. Three days back
  // at midnight is the first moment accepted; one hour earlier is refused, and so is tomorrow's
  // midnight, with the same text as an old weighing.
  const Caso casos[] = {
      {"earlier today", hoje + 8.0 / 24, hoje + 10.0 / 24, true},
      {"a minute ago", hoje + 9.99 / 24, hoje + 10.0 / 24, true},
      {"today at midnight", hoje, hoje + 10.0 / 24, true},
      {"today, the clock just past midnight", hoje + 0.5 / 24, hoje + 1.0 / 24, true},
      {"today, at the day's last minute", hoje + 23.9 / 24, hoje + 23.95 / 24, true},
      {"three days back at midnight", hoje - 3, hoje + 10.0 / 24, true},
      {"three days back in the evening", hoje - 3 + 20.0 / 24, hoje + 10.0 / 24, true},
      {"the evening before that", hoje - 3 - 1.0 / 24, hoje + 10.0 / 24, false},
      {"tomorrow", hoje + 1, hoje + 10.0 / 24, false},
  };
  int id = 0;
  for (const Caso& c : casos) {
    // Each case gets a weighing of its own, so earlier rows need not be deleted.
    ++id;
    db.exec(
        "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, ID_CATEGORIA_PESAGEM, CODIGO_EMPRESA, "
        "DATA_CRIACAO, TARA, CANCELADO) VALUES (:ID, 1, 1, :D, 9000, 0)",
        {{"ID", Variant(id)}, {"D", Variant(TDateTime(c.criacao))}});
    // The fixture's clock is moved before the call because each case brings its own hour. The
    // answer must depend on the day alone.
    sysdate = c.relogio;
    EXPECT_EQ(ValidaPesagemRomaneio(Variant(30), Variant(id)), c.aceita ? "" : velha) << c.quando;
  }
}

// Refusal here is a warning followed by EAbort, so a caller needs no test of a result: the code
// after the call is not reached.
TEST_F(RotinasNegocioTest, CteRightOfTheUser) {
  const std::string aviso =
      "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
      "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
  // No employee row: refused.
  ui.expectDlg(mtWarning, aviso);
  EXPECT_THROW(VerificaPermissaoCTe(), EAbort);
  // The employee is found by user name, and CTE_PERMITIR_FATURAR is left null on purpose. Null
  // allows, an explicit 0 refuses, and a user without an employee row is refused as well.
  db.exec("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES (1, 'VORTA')");
  EXPECT_NO_THROW(VerificaPermissaoCTe());  // empty counts as allowed
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 0");
  ui.expectDlg(mtWarning, aviso);
  EXPECT_THROW(VerificaPermissaoCTe(), EAbort);
}

TEST_F(RotinasNegocioTest, LookupsAndTitleFormatting) {
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (2, 0)");
  EXPECT_EQ(EntidadeAtiva(Variant(1)), 1);
  EXPECT_EQ(EntidadeAtiva(Variant(2)), 0);
  // An entity without a row answers 0, the same as an inactive one, so the caller cannot tell the
  // two apart.
  EXPECT_EQ(EntidadeAtiva(Variant(3)), 0);

  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MG', 'SE')");
  db.exec("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, UF) VALUES (1, 'MG')");
  db.exec("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, UF) VALUES (2, NULL)");
  // The region is found in two steps, from client to state and from state to region. A null state
  // and an unknown client both end in an empty text, not in an error.
  EXPECT_EQ(RegiaoUFCliente(Variant(1)), "SE");
  EXPECT_EQ(RegiaoUFCliente(Variant(2)), "");
  EXPECT_EQ(RegiaoUFCliente(Variant(3)), "");

  db.exec(
      "INSERT INTO VORTA_FIN.LIBERACAO_VENCIMENTO_PAGAR (CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
      "NUMERO_TITULO, USUARIO_LIBERADO, DATA_VENCIMENTO) VALUES (1, 7, '88-1', 'ANA', "
      "45370)");
  // The release holds for one user and one due date: another user, or the same user one day later,
  // gets 0.
  EXPECT_EQ(VerificaLiberacaoVencimento("88-1", "ANA", TDateTime(45370), Variant(7), Variant(1)),
            1);
  EXPECT_EQ(VerificaLiberacaoVencimento("88-1", "BIA", TDateTime(45370), Variant(7), Variant(1)),
            0);
  EXPECT_EQ(VerificaLiberacaoVencimento("88-1", "ANA", TDateTime(45371), Variant(7), Variant(1)),
            0);

  // Read through the configuration table: without its row, nothing.
  EXPECT_EQ(FormataNumeroTituloReceber("501", "/", "00", Variant(3), Variant(1)), "");
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (MOEDA_NACIONAL) VALUES (1)");
  // Instalment 3 is written through the mask "00" and joined by the separator: 501, then "/", then
  // 03. The same call gave an empty text just before the configuration row was inserted, so the
  // order of these statements matters.
  EXPECT_EQ(FormataNumeroTituloReceber("501", "/", "00", Variant(3), Variant(1)), "501/03");
}

}  // namespace
}  // namespace vorta
