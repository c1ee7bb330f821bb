// The bank tabs whose payment types the database lists (Banrisul, Safra,
// Sofisa): the type picked shows its page, proposes its clearing house on
// a new row, and a Banrisul PIX needs the transfer type and a key type.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

// Picks payment types in the modality dialog through its own controls and reads back both the page
// shown and the fields of the unsaved row. The constructor stores the banks, their types and title
// 10. NovaModalidade then opens the dialog from the title's detail and runs a test's steps inside
// it, where Tipo makes a pick and Campo and Ativa tell what it did. The types must be in the
// database before the dialog opens, since its lists come from there.
class Listados : public FinanceTest {
 protected:
  Listados() {
    for (const auto& [banco, nome] : std::vector<std::pair<int, const char*>>{
             {41, "BANRISUL"}, {422, "SAFRA"}, {637, "SOFISA"}, {756, "SICOOB"}})
      db.exec(
          "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
          "REMESSA_PAGAMENTO_ELETRONICO) VALUES (:B, :N, 'CNAB 240', 1)",
          {{"B", Variant(banco)}, {"N", Variant(nome)}});
    // A type is known by bank and code together: 20 is one thing at Banrisul and another at
    // Sofisa. The codes are text, so 01 keeps its zero and CHQ can stand beside it. Tipo picks by
    // the description, so a text changed here must change in the tests too.
    const std::vector<std::tuple<int, const char*, const char*>> tipos = {
        {41, "01", "CREDITO EM CONTA"},
        {41, "03", "DOC"},
        {41, "10", "ORDEM DE PAGAMENTO"},
        {41, "20", "PAGAMENTO COM AUTENTICACAO"},
        {41, "45", "TRANSFERENCIAS VIA PIX"},
        {637, "20", "TRIBUTO COM AUTENTICACAO"},
        {637, "44", "TED PARA INVESTIMENTO"},
        {422, "CHQ", "CHEQUE ADMINISTRATIVO"},
        {422, "DOC", "DOC SAFRA"},
        {756, "03", "DOC SICOOB"},
        {756, "31", "TITULOS OUTROS BANCOS"},
        {756, "11", "CONTAS COM CODIGO DE BARRAS"},
        {756, "17", "TRIBUTO GPS"}};
    for (const auto& [banco, codigo, descricao] : tipos)
      db.exec(
          "INSERT INTO VORTA_FIN.MODALIDADE_PAGTO_BANCO (CODIGO_BANCO, MODALIDADE_PAGAMENTO, "
          "DESCRICAO_MODALIDADE) VALUES (:B, :C, :D)",
          {{"B", Variant(banco)}, {"C", Variant(codigo)}, {"D", Variant(descricao)}});
    // The 300 typed in the PIX test is the whole of this title's value.
    InsereTitulo(10, 300);
  }
  void NovaModalidade(const std::function<void(Modalidade&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      // The steps are registered before the click below, because the click opens the dialog and
      // the steps run while it is open.
      ui.onModal<Modalidade>([&](Modalidade& m) {
        acao(m);
        // A step that saves closes the dialog, so only one still open is left here, without
        // saving.
        if (m.Visible()) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
  // The bank goes in first, since each bank has its own list control, whose name the caller gives
  // in `lista`.
  static void Tipo(Modalidade& m, const char* banco, const char* lista, const char* tipo) {
    m.DBEdit2->typeAndLeave(banco);
    // Picked, then left.
    m.Controle<TDBLookupComboBox>(lista)->userSelect(tipo);
    m.SetActiveControl(nullptr);
  }
  // Reads the detail's dataset and not the table, so a proposal is seen before anything is saved.
  // Compared as text, "018" keeps its zero.
  static std::string Campo(Modalidade& m, const char* nome) {
    return m.Detalhe()->Q_Titulo_Modalidade->FieldByName(nome)->AsString();
  }
  // A tab can be visible without being the one in front, so both are asked.
  static bool Ativa(Modalidade& m, const char* pagina) {
    auto* p = m.Controle<TTabSheet>(pagina);
    return p->TabVisible && p->PageControl()->ActivePage() == p;
  }
};

// All the picks fall on one new row in one dialog, so each must also replace what the pick before
// it left.
TEST_F(Listados, EachListedTypeShowsItsPageAndClearingHouse) {
  NovaModalidade([&](Modalidade& m) {
    auto* camara = m.Controle<TWinControl>("rgpBanrisulCamaraCompensacao");
    Tipo(m, "41", "cmbBanrisulModalidade", "DOC");
    EXPECT_TRUE(Ativa(m, "tabBanrisulCredito"));
    EXPECT_EQ(Campo(m, "CODIGO_COMPENSACAO"), "700");
    EXPECT_EQ(Campo(m, "DESCRICAO_MODALIDADE"), "DOC");
    // The row still holds 700 from the DOC; 018 shows that a later pick proposes again, not just
    // the first.
    Tipo(m, "41", "cmbBanrisulModalidade", "ORDEM DE PAGAMENTO");
    EXPECT_EQ(Campo(m, "CODIGO_COMPENSACAO"), "018");
    EXPECT_FALSE(camara->Enabled());
    Tipo(m, "41", "cmbBanrisulModalidade", "PAGAMENTO COM AUTENTICACAO");
    EXPECT_TRUE(Ativa(m, "tabBanrisulLiquidacaoTitulos"));
    Tipo(m, "41", "cmbBanrisulModalidade", "TRANSFERENCIAS VIA PIX");
    EXPECT_EQ(Campo(m, "CODIGO_COMPENSACAO"), "009");
    EXPECT_TRUE(m.Controle<TWinControl>("ckb_Banrisul_tipo_chave_pix")->Enabled());

    // Sofisa's tax group holds 20; a TED to an investment account takes
    // TED with the clearing house fixed.
    Tipo(m, "637", "cmbSofisaModalidade", "TRIBUTO COM AUTENTICACAO");
    EXPECT_TRUE(Ativa(m, "tabSofisaTributo"));
    Tipo(m, "637", "cmbSofisaModalidade", "TED PARA INVESTIMENTO");
    EXPECT_TRUE(Ativa(m, "tabSofisaCredito"));
    EXPECT_EQ(Campo(m, "CODIGO_COMPENSACAO"), "018");
    EXPECT_FALSE(m.Controle<TWinControl>("rgpSofisaCamaraCompensacao")->Enabled());

    Tipo(m, "422", "cmbSafraModalidade", "CHEQUE ADMINISTRATIVO");
    EXPECT_TRUE(Ativa(m, "tabSafraCredito"));
    EXPECT_EQ(m.Controle<TTabSheet>("tabSafraCredito")->Caption, "Cheque Administrativo");
    EXPECT_FALSE(m.Controle<TControl>("pnlSafraCamaraCompensacao")->Visible());
    // The cheque and the DOC share this page, so the DOC must set the caption again or the
    // cheque's would stay.
    Tipo(m, "422", "cmbSafraModalidade", "DOC SAFRA");
    EXPECT_EQ(m.Controle<TTabSheet>("tabSafraCredito")->Caption, "DOC / TED / Crédito em Conta");
    EXPECT_EQ(m.Controle<TCustomRadioGroup>("rgpSafraCamaraCompensacao")->ItemIndex(), 0);
    EXPECT_FALSE(m.Controle<TWinControl>("rgpSafraCamaraCompensacao")->Enabled());

    // Sicoob: a DOC fixes its clearing house; titles, bills and taxes each
    // have their page.
    Tipo(m, "756", "DBLkC_ModalidadeSicoob", "DOC SICOOB");
    EXPECT_TRUE(Ativa(m, "TbSCreditoSicoob"));
    EXPECT_EQ(Campo(m, "CODIGO_COMPENSACAO"), "700");
    EXPECT_FALSE(m.Controle<TWinControl>("rgSicoobCamaraCompensacao")->Enabled());
    for (const auto& [tipo, pagina] : std::vector<std::pair<const char*, const char*>>{
             {"TITULOS OUTROS BANCOS", "TbSLiquidacaoTitulosSicoob"},
             {"CONTAS COM CODIGO DE BARRAS", "TbSContasTributosComCodigoBarrasSicoob"},
             {"TRIBUTO GPS", "TbSTributoSicoob"}}) {
      Tipo(m, "756", "DBLkC_ModalidadeSicoob", tipo);
      EXPECT_TRUE(Ativa(m, pagina)) << tipo;
    }
  });
}

// A Banrisul PIX: the PIX clearing house is for the PIX transfer only, and
// the transfer needs its key type.
TEST_F(Listados, ABanrisulPixNeedsTheTransferAndItsKeyType) {
  NovaModalidade([&](Modalidade& m) {
    // Starts from a type that is not PIX, so that the PIX clearing house has a reason to be
    // refused.
    Tipo(m, "41", "cmbBanrisulModalidade", "CREDITO EM CONTA");
    ui.expectBox(
          "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")
        .withCaption(".:: Opção Não Disponível ::.");
    m.Controle<TDBRadioGroup>("rgpBanrisulCamaraCompensacao")->userSelect(2);
    Tipo(m, "41", "cmbBanrisulModalidade", "TRANSFERENCIAS VIA PIX");
    // The key type is emptied rather than taken to be empty: an Itaú PIX transfer, for one, opens
    // with a type already filled in.
    m.Detalhe()->Q_Titulo_Modalidade->FieldByName("TIPO_CHAVE")->Clear();
    m.Controle<TDBEdit>("dbeValorBanrisul")->typeAndLeave("300");
    ui.expectBox(
          "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
          "\"Tipo PIX\" prenchido! Por favor verifique")
        .withCaption(".:: Opção Não Disponível ::.");
    m.B_Grava->userClick();
    // The refused save leaves the dialog open; NovaModalidade then leaves it unsaved, which is why
    // no row is counted below.
    EXPECT_TRUE(m.Visible());
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR_MODALIDADE"), 0);
}

}  // namespace
