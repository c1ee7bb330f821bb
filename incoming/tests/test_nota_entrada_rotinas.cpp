// The tax routines of an incoming-note item, on the edits of a small item
// screen: an item row in memory with its rate, value and released-value
// fields, data edits and check boxes bound to them.
#include <gtest/gtest.h>

#include "frame/tests/FrameTest.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "platform/db/MemTable.h"

namespace vorta {
namespace {

// Holds one unsaved item row with the edits and check boxes bound to it, and the tax tables the
// routines look codes up in. The tests write the fields, call a routine on the edits, then read
// fields and edit states back.
class RotinasTest : public FrameTest {
 protected:
  RotinasTest() {
    // The codes cover the three taxation types the ICMS cases need. '000' and '051' share type 1
    // and differ in deferral, which is what excuses '051' from having a value.
    db.exec(
        "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
        "CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('000', 1, 0), ('051', 1, 1), "
        "('040', 2, 0), ('090', 3, 0)");
    // Codes 00 and 01 are both of type 1; the zero-rate flag alone makes 01 lock the rate. Code 50
    // is an outgoing one, there to be refused on an incoming note.
    db.exec(
        "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, "
        "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('00', 'Tributada', 'E', 1, 0), "
        "('01', 'Aliquota zero', 'E', 1, 1), ('03', 'Isenta', 'E', 2, 0), "
        "('50', 'Saida', 'S', 1, 0)");
    // Code 98 has a type of its own, 4, to reach the case where no rule for the type applies. Code
    // 70 is the one that allows natural persons, and 01 is outgoing.
    db.exec(
        "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
        "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, "
        "PERMITE_PESSOA_FISICA) VALUES "
        "('50', 'Credito', 'E', 1, 0, 0), ('70', 'Sem credito', 'E', 2, 0, 1), "
        "('73', 'Aliquota zero', 'E', 1, 1, 0), ('60', 'Presumido', 'E', 3, 0, 0), "
        "('98', 'Outras', 'E', 4, 0, 0), ('01', 'Saida', 'S', 1, 0, 0)");
    // Category 2 has the ST refund flag, which makes the ICMS routine skip its demand for a rate
    // and a value.
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
        "RESSARCIMENTO_ST) VALUES (1, 0), (2, 1)");

    form = make<TForm>(&Application(), "F_Item");
    item = make<TMemTable>(form, "Q_Item");
    // The fields must be defined before CreateDataSet builds the table from them, and the row must
    // exist before a test writes to it. Append leaves the row in insert state and it is never
    // posted, so fields can be set at any point of a test.
    for (const char* campo : {"ALIQUOTA", "VALOR", "ALIQUOTA_COFINS", "VALOR_COFINS", "BASE"})
      item->FieldDefs.Add(campo, ftFloat);
    item->FieldDefs.Add("LIBERADO", ftString, 1);
    item->FieldDefs.Add("LIBERADO_COFINS", ftString, 1);
    item->FieldDefs.Add("DESCRICAO", ftString, 200);
    item->CreateDataSet();
    item->Append();
    ds = make<TDataSource>(form, "DS_Item");
    ds->SetDataSet(item);
    aliquota = edit("ALIQUOTA");
    valor = edit("VALOR");
    aliquotaCofins = edit("ALIQUOTA_COFINS");
    valorCofins = edit("VALOR_COFINS");
    base = edit("BASE");
    descricao = edit("DESCRICAO");
    libera = caixa("LIBERADO");
    liberaCofins = caixa("LIBERADO_COFINS");
  }

  TDBEdit* edit(const std::string& campo) {
    auto* e = make<TDBEdit>(form, "DBEdit_" + campo, form);
    e->bind(ds, campo);
    return e;
  }
  TcxDBCheckBox* caixa(const std::string& campo) {
    auto* c = make<TcxDBCheckBox>(form, "cb_" + campo, form);
    c->bind(ds, campo);
    return c;
  }
  // Writes the fields and not the edits' text, so no leave or change step of an edit comes between
  // a test and the routine it calls.
  void valores(double a, double v) {
    item->FieldByName("ALIQUOTA")->SetAsFloat(a);
    item->FieldByName("VALOR")->SetAsFloat(v);
  }
  double campo(const char* nome) { return item->FieldByName(nome)->AsFloat(); }

  TForm* form{};
  TMemTable* item{};
  TDataSource* ds{};
  TDBEdit *aliquota{}, *valor{}, *aliquotaCofins{}, *valorCofins{}, *base{}, *descricao{};
  TcxDBCheckBox *libera{}, *liberaCofins{};
};

// The routine reads the box when it is called. Changing the box alone is not relied on, so it is
// called again after the box is cleared, and has to undo both the read-only state and the colours.
TEST_F(RotinasTest, ReleasedValueFollowsItsCheckBox) {
  libera->SetChecked(true);
  EXPECT_TRUE(LiberaCampo(valor, libera));
  EXPECT_FALSE(valor->ReadOnly);
  EXPECT_EQ(valor->Color, 0xAEFFFF);
  EXPECT_EQ(valor->Font.Color, clBlack);
  libera->SetChecked(false);
  LiberaCampo(valor, libera);
  EXPECT_TRUE(valor->ReadOnly);
  EXPECT_EQ(valor->Color, clBtnFace);
  EXPECT_EQ(valor->Font.Color, 0x808080);
}

// Base 100 and rate 5 make the box available although the value itself is still 0.
TEST_F(RotinasTest, IssValueIsReleasedOnlyWithBaseAndRate) {
  libera->SetChecked(true);
  item->FieldByName("BASE")->SetAsFloat(100);
  valores(5, 0);
  LiberaValorISS(base, aliquota, valor, libera);
  EXPECT_TRUE(libera->Enabled());
  EXPECT_FALSE(valor->ReadOnly);

  // The base stays at 100 and the rate drops to 0. One missing factor is enough to clear and
  // disable the box and to lock the value, although the box was ticked before the call.
  valores(0, 0);
  LiberaValorISS(base, aliquota, valor, libera);
  EXPECT_FALSE(libera->Enabled());
  EXPECT_FALSE(libera->Checked());
  EXPECT_TRUE(valor->ReadOnly);
}

// Each case: CST, messages on, transfer flag, category, rate and value
// before; the message shown (empty: none); whether the rate edit stays open
// and whether the box stays available.
TEST_F(RotinasTest, IcmsSituationOpensOrLocksTheRate) {
  // The last two flags are read separately. With `aberta` false the rate is locked and rate and
  // value become 0; `caixa` tells whether the release box stays enabled and ticked and the value
  // writable. For "040" with messages on they differ: 18 and 10 are kept, but the value can no
  // longer be released.
  struct Caso {
    const char* cst;
    bool mensagens;
    double transferencia;
    const char* categoria;
    double aliq, val;
    const char* mensagem;
    bool aberta, caixa;
  } casos[] = {
      {"000", true, 0, "1", 18, 18, "", true, true},
      {"000", true, 0, "1", 0, 0,
       "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true, true},
      {"000", true, 0, "1", 18, 0, "O valor de ICMS deve ser maior que zero. Por favor verifique!",
       true, true},
      // deferral needs no value; a category with ST refund asks nothing
      {"051", true, 0, "1", 18, 0, "", true, true},
      {"000", true, 0, "2", 0, 0, "", true, true},
      {"000", true, 0, "x", 0, 0,
       "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true, true},
      // untaxed: locked without messages, open while the clerk types
      {"040", false, 0, "1", 18, 10, "", false, false},
      {"040", true, 0, "1", 18, 10, "", true, false},
      // a transfer may carry ICMS on "090" only
      {"090", true, 1, "1", 18, 10, "", true, true},
      {"040", true, 1, "1", 18, 10, "", false, false},
  };
  // The rate edit is not reset between cases, so the routine must open it itself: "040" without
  // messages locks it, and the same code with messages follows at once and expects it open.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cst) + " categoria " + c.categoria);
    valores(c.aliq, c.val);
    // The box is ticked anew because an untaxed case leaves it cleared, and a later case expects
    // it ticked.
    libera->SetChecked(true);
    if (*c.mensagem) ui.expectDlg(mtError, c.mensagem);
    // The answer is true even when a message was shown: a missing rate or value warns here but
    // does not refuse the code. With rate and value both 0 one message is expected, the one about
    // the rate.
    EXPECT_TRUE(ValidaSituacaoTributariaICMS(c.cst, c.mensagens, aliquota, c.transferencia, valor,
                                             libera, c.categoria, 0));
    EXPECT_EQ(aliquota->Enabled(), c.aberta);
    EXPECT_EQ(aliquota->Color, c.aberta ? clWindow : clMenu);
    EXPECT_EQ(campo("ALIQUOTA"), c.aberta ? c.aliq : 0);
    EXPECT_EQ(campo("VALOR"), c.aberta ? c.val : 0);
    EXPECT_EQ(libera->Enabled(), c.caixa);
    EXPECT_EQ(libera->Checked(), c.caixa);
    EXPECT_EQ(valor->ReadOnly, !c.caixa);
    // Called inside the loop so that a message that never came is reported under its own case.
    ui.verifyAllConsumed();
  }
}

// The rate edit starts locked and the fields hold 18 and 5. A routine that opened, locked or
// zeroed anything before finding its code would show up in the three checks at the end.
TEST_F(RotinasTest, UnknownSituationsLeaveTheEditsAsTheyWere) {
  valores(18, 5);
  aliquota->SetEnabled(false);
  ui.expectDlg(mtError, "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
  EXPECT_FALSE(ValidaSituacaoTributariaICMS("999", true, aliquota, 0, valor, libera, "1", 0));
  ui.expectDlg(mtError, "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
  EXPECT_FALSE(ValidaSituacaoTributariaIPI("99", true, aliquota, valor, libera));
  ui.expectDlg(mtError,
               "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
  EXPECT_FALSE(ValidaSituacaoTributariaPISCOFINS("99", true, aliquota, valor, aliquotaCofins,
                                                 valorCofins, libera, liberaCofins));
  EXPECT_FALSE(aliquota->Enabled());
  EXPECT_EQ(campo("ALIQUOTA"), 18);
  EXPECT_EQ(campo("VALOR"), 5);
}

// Unlike the ICMS routine, this one answers false for a missing rate or value, though it leaves
// the edit open for the clerk to correct it. Codes 01 and 03 lock and zero the rate when messages
// are off; 03 with messages on leaves the 10 as it was.
TEST_F(RotinasTest, IpiSituation) {
  struct Caso {
    const char* cst;
    bool mensagens;
    double aliq, val;
    const char* mensagem;
    bool resultado, aberta;
  } casos[] = {
      {"00", true, 10, 5, "", true, true},
      {"00", true, 0, 5, "A alíquota de IPI deve ser maior que zero. Por favor verifique!", false,
       true},
      {"00", true, 10, 0, "O valor de IPI deve ser maior que zero. Por favor verifique!", false,
       true},
      {"01", false, 10, 5, "", true, false},
      {"03", false, 10, 5, "", true, false},
      {"03", true, 10, 5, "", true, true},
      {"50", true, 10, 5,
       "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor "
       "verifique!",
       false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    valores(c.aliq, c.val);
    // Codes 01 and 03 lock the edit, so it is opened again for the next case; the outgoing code 50
    // expects it to be left as it was found.
    aliquota->SetEnabled(true);
    aliquota->Color = clWindow;
    if (*c.mensagem) ui.expectDlg(mtError, c.mensagem);
    // The check box argument may be null: the routine has to work for a screen that has no release
    // box for IPI.
    EXPECT_EQ(ValidaSituacaoTributariaIPI(c.cst, c.mensagens, aliquota, valor, nullptr),
              c.resultado);
    EXPECT_EQ(aliquota->Enabled(), c.aberta);
    EXPECT_EQ(campo("ALIQUOTA"), c.aberta ? c.aliq : 0);
    ui.verifyAllConsumed();
  }
}

// PIS and COFINS go through one call, so both rates, both values and both boxes must move
// together. Codes 70 and 73 both lock and zero the rates, but 73, a taxed code with rate zero,
// leaves the release boxes available.
TEST_F(RotinasTest, PisCofinsSituation) {
  struct Caso {
    const char* cst;
    double aliq;
    const char* mensagem;
    bool resultado;
    bool aberta;  // rates open (else locked and zeroed, or untouched)
    bool zerada;  // rates and values zeroed
    bool caixas;  // check boxes available
  } casos[] = {
      {"50", 1.65, "", true, true, false, true},
      {"50", 0, "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!", false,
       true, false, true},
      {"70", 1.65, "", true, false, true, false},
      {"73", 1.65, "", true, false, true, true},
      {"60", 0, "", true, true, false, true},
      // another type changes nothing and answers False without a message
      {"98", 1.65, "", false, true, false, false},
      {"01", 1.65,
       "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
       "Favor verifique!",
       false, true, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    valores(c.aliq, 10);
    item->FieldByName("ALIQUOTA_COFINS")->SetAsFloat(c.aliq);
    item->FieldByName("VALOR_COFINS")->SetAsFloat(10);
    // Rates and boxes start open and ticked in each case, since 70 locks what the next code finds.
    // For 98 and 01 an open rate at the end means that it was not touched.
    for (TDBEdit* e : {aliquota, aliquotaCofins}) e->SetEnabled(true);
    libera->SetChecked(true);
    liberaCofins->SetChecked(true);
    if (*c.mensagem) ui.expectDlg(mtError, c.mensagem);
    EXPECT_EQ(ValidaSituacaoTributariaPISCOFINS(c.cst, true, aliquota, valor, aliquotaCofins,
                                                valorCofins, libera, liberaCofins),
              c.resultado);
    EXPECT_EQ(aliquota->Enabled(), c.aberta);
    EXPECT_EQ(aliquotaCofins->Enabled(), c.aberta);
    // PIS is checked by its rate and COFINS by its value, so between them the zeroing is seen on
    // both contributions and on both kinds of field.
    EXPECT_EQ(campo("VALOR_COFINS"), c.zerada ? 0 : 10);
    EXPECT_EQ(campo("ALIQUOTA"), c.zerada ? 0 : c.aliq);
    EXPECT_EQ(liberaCofins->Enabled(), c.caixas);
    EXPECT_EQ(valorCofins->ReadOnly, !c.caixas);
    ui.verifyAllConsumed();
  }
}

TEST_F(RotinasTest, CfopAndPisCofinsCredits) {
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, OPERACAO) "
      "VALUES ('1102', 'E'), ('5102', 'S')");
  // These inserts name no columns, so they depend on the column order of the tables: code first,
  // then description or CFOP.
  db.exec("INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS VALUES (101, 'Aquisicao no mercado')");
  db.exec("INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP VALUES (101, '1102')");
  db.exec("INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS VALUES (1, 'Bens para revenda')");
  db.exec("INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP VALUES (1, '1102')");

  // Three outcomes for a CFOP: 1102 is registered as an entry, 5102 as an exit, and 1999 is not
  // registered at all and gets a message of its own.
  EXPECT_TRUE(ValidaCFOPEntrada(1102));
  ui.expectDlg(mtError, "O CFOP informado não é de Entrada! Por favor, verifique! ");
  EXPECT_FALSE(ValidaCFOPEntrada(5102));
  ui.expectDlg(mtError, "É necessário informar um CFOP válido! Por favor verifique!");
  EXPECT_FALSE(ValidaCFOPEntrada(1999));

  // On success the credit type's description is written through the edit into the row. The refusal
  // that follows must clear it to null, or the old text would stand beside a type that was not
  // accepted.
  EXPECT_TRUE(ValidaTipoCreditoPISCOFINS(descricao, 1102, 101));
  EXPECT_EQ(item->FieldByName("DESCRICAO")->AsString(), "Aquisicao no mercado");
  ui.expectDlg(mtError, "Tipo de Crédito não permitido para o CFOP 5102! ");
  EXPECT_FALSE(ValidaTipoCreditoPISCOFINS(descricao, 5102, 101));
  EXPECT_TRUE(item->FieldByName("DESCRICAO")->IsNull());

  EXPECT_TRUE(ValidaBaseCreditoPISCOFINS(descricao, 1102, 1));
  EXPECT_EQ(item->FieldByName("DESCRICAO")->AsString(), "Bens para revenda");
  ui.expectDlg(mtError, "Base de Crédito não permitido para o CFOP 1102! ");
  // Base 2 does not exist at all, yet the message is the same as for one that is not linked to the
  // CFOP.
  EXPECT_FALSE(ValidaBaseCreditoPISCOFINS(descricao, 1102, 2));
}

// The person type is found from the supplier code by way of its entity. Supplier 10 is 'F' and
// needs a code that allows natural persons; 20 is 'J' and may use 50; 99 is not registered and is
// let through.
TEST_F(RotinasTest, NaturalPersonNeedsASituationThatAllowsIt) {
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, TIPO_ENTIDADE) VALUES (1, 'F'), (2, 'J')");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (10, 1), (20, 2)");
  EXPECT_TRUE(ValidaPISCOFINSPessoaFisica("70", 10));
  EXPECT_TRUE(ValidaPISCOFINSPessoaFisica("50", 20));
  EXPECT_TRUE(ValidaPISCOFINSPessoaFisica("50", 99));
  // This refusal comes as a message box with its own caption, not as the error dialog of the other
  // routines, and its text has a bare carriage return between the two sentences.
  ui.expectBox(
        "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\r"
        "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação "
        "Tributária de Pis/Cofins.")
      .withCaption("..:: Atenção ::..");
  EXPECT_FALSE(ValidaPISCOFINSPessoaFisica("50", 10));
}

TEST_F(RotinasTest, IcmsRelief) {
  double icms = 0, desonerado = 0;
  // 18% of 100 is 18.00; 10% of that, 1.80, is relieved and 16.20 is left to pay. The two results
  // add up to the full tax.
  CalculaICMSDesonerado(icms, desonerado, 100, 18, 10);
  EXPECT_DOUBLE_EQ(icms, 16.20);
  EXPECT_DOUBLE_EQ(desonerado, 1.80);
  // halves go to the even cent: 0.125 of ICMS, 0.0125 relieved
  CalculaICMSDesonerado(icms, desonerado, 1.25, 10, 0);
  // Rounding halves up would give 0.13 here.
  EXPECT_DOUBLE_EQ(icms, 0.12);
}

// Sets up the sources the calculation form falls back on when no rule matches: the exception of
// the material's classification, then the supplier's form. The tests add rules on top of them.
class DifalTest : public RotinasTest {
 protected:
  DifalTest() {
    // Rules count only from INICIO_IMPOSTO_ENTRADA_AUTO on; 45000 lies before the dates the tests
    // ask for.
    db.exec(
        "INSERT INTO VORTA.CONFIG_VORTA (ATIVA_NOTA_ENTRADA_UNIFICADA, "
        "INICIO_IMPOSTO_ENTRADA_AUTO) VALUES (1, 45000)");
    // Classification 8 holds the form 'X' but has the exception flag off, so an 'X' in a result
    // would mean that the flag was not looked at.
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
        "POSSUI_EXCECAO_REGRA_DIFAL, FORMA_CALCULO_DIFAL) VALUES (7, 1, 'C'), (8, 0, 'X')");
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, ID_CLASSIFICACAO_FISCAL) "
        "VALUES (100, 7), (200, 8)");
    db.exec(
        "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, FORMA_CALCULO_DIFAL) "
        "VALUES (10, 'F'), (11, NULL)");
  }
  // Adds a rule for category 1 from SP to MG. A 0 in the nature, framing or classification column
  // leaves that column open to any value. `extra` replaces the last three columns as SQL text,
  // "45300, 45400, '0'" for instance; without it the rule has no date limits.
  void regra(int id, double natureza, double enquadramento, double classificacao, const char* forma,
             const char* extra = "") {
    db.exec(
        "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO, "
        "ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, DIFAL_FORMA_CALCULO, "
        "DATA_INICIAL, DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA) VALUES (" +
        std::to_string(id) + ", 1, 'SP', 'MG', " + std::to_string(natureza) + ", " +
        std::to_string(enquadramento) + ", " + std::to_string(classificacao) + ", '" + forma +
        "', " + (*extra ? extra : "NULL, NULL, '0'") + ")");
  }
  // The defaults 3, 4 and 7 are the values the rules below name, so a test changes just the
  // argument it is about. The default date carries half a day, as a note's date may have a time.
  std::string forma(double material, double fornecedor, double natureza = 3,
                    double enquadramento = 4, double classificacao = 7,
                    const std::string& uf = "SP", double data = 45366.5) {
    return BuscaFormaCalculoDifal("000", uf, "MG", fornecedor, material, 1, natureza, enquadramento,
                                  classificacao, 1102, TDateTime(data));
  }
};

TEST_F(DifalTest, TheMostSpecificRuleWinsThenTheExceptionThenTheSupplier) {
  EXPECT_EQ(forma(100, 10), "C");  // no rule: the classification's exception
  EXPECT_EQ(forma(200, 10), "F");  // no exception: the supplier's form
  // Supplier 11 exists with a null form and gives an empty text, while the missing supplier 99
  // gives "U". The default thus stands in for an absent supplier and not for an empty form.
  EXPECT_EQ(forma(200, 11), "");   // the supplier's form is empty
  EXPECT_EQ(forma(200, 99), "U");  // nothing at all
  regra(1, 0, 0, 0, "R7");
  EXPECT_EQ(forma(100, 10), "R7");
  // Rules are added from the least specific to the most, and the earlier ones stay in the table.
  // Nature alone (R4) beats framing alone (R6), nature with classification (R2) beats both, and
  // the three together (R0) come first.
  regra(2, 0, 4, 0, "R6");
  regra(3, 3, 0, 0, "R4");
  EXPECT_EQ(forma(100, 10), "R4");
  regra(4, 3, 0, 7, "R2");
  EXPECT_EQ(forma(100, 10), "R2");
  regra(5, 3, 4, 7, "R0");
  EXPECT_EQ(forma(100, 10), "R0");
  // a rule naming another nature does not match; an argument of 0 matches it
  regra(6, 9, 9, 9, "R9");
  EXPECT_EQ(forma(100, 10, 0, 0, 0), "R0");
  // Nature 5 rules out R4, R2 and R0, which name nature 3. R6 and the fully open R7 remain, and R6
  // wins because it names the framing.
  EXPECT_EQ(forma(100, 10, 5, 4, 7), "R6");
  // The rules are for origin SP, so with RJ none is left and the classification's exception
  // decides again.
  EXPECT_EQ(forma(100, 10, 3, 4, 7, "RJ"), "C");
}

// Uses material 200 and supplier 10, so "F" always means that no rule was taken.
TEST_F(DifalTest, RulesApplyInsideTheirDatesAndOnlyWhileSwitchedOn) {
  regra(1, 0, 0, 0, "R", "45300, 45400, '0'");
  EXPECT_EQ(forma(200, 10, 3, 4, 7, "SP", 45366.75), "R");
  // The last day counts to its end: 45400.9 is still inside a rule that ends on 45400, and 45401
  // is the first moment outside.
  EXPECT_EQ(forma(200, 10, 3, 4, 7, "SP", 45400.9), "R");
  EXPECT_EQ(forma(200, 10, 3, 4, 7, "SP", 45401), "F");
  // Without a start date the rules are off altogether, even one whose own dates cover the note.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
  EXPECT_EQ(forma(200, 10, 3, 4, 7, "SP", 45366.75), "F");
}

TEST_F(RotinasTest, DifalRateDifferentialBaseAndValue) {
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(Variant(18.0), Variant(12.0)), 6);
  // The difference is taken without its sign: 7 against 12 gives 5. A null rate counts as 0, so 18
  // against null gives 18.
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(Variant(7.0), Variant(12.0)), 5);
  EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(Variant(18.0), Variant()), 18);

  // Both results start at -1, a value no case expects, so a result left unwritten is noticed.
  double valor = -1, base = -1;
  // Form "U" applies the difference to the plain base: 6% of 1000 is 60.
  CalculaDifal("U", valor, base, 1000, 6, 12, 18, 0, 0);
  EXPECT_DOUBLE_EQ(base, 1000);
  EXPECT_DOUBLE_EQ(valor, 60);
  // Form "D" rebuilds the base with the destination rate inside it. 1000 less 12% is 880, and 880
  // / 0.82 is 1073.17. 18% of that is 193.17, less the 120 of the origin gives 73.17.
  CalculaDifal("D", valor, base, 1000, 6, 12, 18, 0, 0);
  EXPECT_DOUBLE_EQ(base, 1073.17);
  EXPECT_DOUBLE_EQ(valor, 73.17);
  // With the flag at 1 the last argument takes the place of the amount as base: 6% of 800 is 48.
  CalculaDifal("U", valor, base, 1000, 6, 12, 18, 1, 800);
  EXPECT_DOUBLE_EQ(base, 800);
  EXPECT_DOUBLE_EQ(valor, 48);
}

}  // namespace
}  // namespace vorta
