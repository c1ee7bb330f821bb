// Showing the item form: the category's flags, the arrangement of the tax
// pages, the product or service type, and the save, "new" and close checks.
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"

namespace vorta {

using namespace item_avulsa;

namespace {

const char* const kSqlCategoria = R"sql(
SELECT * FROM VORTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

constexpr double kPaisIva = 5860;

}  // namespace

bool TF_Nota_Avulsa_Detalhe_Item::IvaVisivel() const {
  return PageControlComplemento->ActivePage() == tsIVA && TabSheetComplemento->TabVisible;
}

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbasIVA(bool SomenteIVA) {
  MostraPagina(tsImpostos, !SomenteIVA);
  MostraPagina(tsPatrimonio, !SomenteIVA);
  MostraPagina(TabSheetNFSE, !SomenteIVA);
  MostraPagina(TabSheetComplemento, SomenteIVA, SomenteIVA);
  for (TTabSheet* p : {tsIcmsC, tsIcmsStC, tsIpiC, tsPisC, tsCofinsC, tsOutrosC})
    MostraPagina(p, !SomenteIVA);
  MostraPagina(tsIVA, false);
  if (SomenteIVA) PageControlComplemento->SetActivePage(tsIVA);
}

void TF_Nota_Avulsa_Detalhe_Item::HabilitaDesconto() {
  for (TDBEdit* e : {DBEditDescontoPerc, DBEditDescontoValor}) {
    e->SetEnabled(true);
    e->Color = clWhite;
  }
}

void TF_Nota_Avulsa_Detalhe_Item::FormShow(TObject* Sender) {
  TQuery* i = Item();
  TQuery* n = Nota();
  metodo_pis_cofins = Trim(ValorConfiguracao("metodo_pis_cofins").AsString());
  v_base_cheia = 0;
  FirstTabField = DBEdit9;
  vicmsDiferidoGrupoICMS = V_aliquota_ICMS = 0;
  CarregaDeducoesPisCofins();
  Reabre(Q_ConfigVorta);
  V_PossuiResolucaoSefaz_33 = V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
  V_AliquotaBeneficioFiscal = V_ReducaoBeneficioFiscal = 0;
  V_CodigoSituacaoTributaria.clear();
  V_CodigoAjusteIcmsDesonerado.clear();
  TF_DetailGrid2::FormShow(Sender);
  v_lancar_item_valor_total = 0;

  const double pais = Numero(Q_ConfigVorta, "CODIGO_PAIS_EMPRESA");
  auto c = AbreQuery(kSqlCategoria, {{"SEQUENCIAL_CATEGORIA_PEDIDO",
                                      n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  if (!c->IsEmpty()) {
    auto flag = [&](const char* campo) { return static_cast<int>(Numero(c.get(), campo)); };
    v_nota_complementar = flag("NOTA_COMPLEMENTO");
    nota_servico_eletronica = flag("NOTA_SERVICO_ELETRONICA");
    const bool porTotal = flag("LANCAR_ITEM_VALOR_TOTAL") != 0;
    v_lancar_item_valor_total = porTotal ? 1 : 0;
    Habilita(DBEditUnitario, !porTotal);
    Habilita(DBEditTotal, porTotal);
    if (pais != kPaisIva) {
      ConfiguraAbasIVA(false);
      if (flag("CONTROLE_PATRIMONIAL") != 1 || nota_servico_eletronica != 0) {
        v_controle_patrimonial = 0;
        MostraPagina(tsPatrimonio, false);
      } else {
        v_controle_patrimonial = 1;
        MostraPagina(tsPatrimonio, true);
        MostraPagina(TabSheetNFSE, false);
        operacao_controle_patrimonial = Texto(c.get(), "OPERACAO_CONTROLE_PATRIMONIAL");
        MostraPagina(tsBens, true);
        MostraPagina(tsBaixa,
                     operacao_controle_patrimonial == "B" || operacao_controle_patrimonial == "T");
        MostraPagina(tsLocalizacao, operacao_controle_patrimonial != "B");
        if (operacao_controle_patrimonial == "T") PageControlPatrimonio->SetActivePage(tsBens);
      }
      if (nota_servico_eletronica != 0) {
        MostraPagina(tsImpostos, false);
        MostraPagina(TabSheetComplemento, false);
        MostraPagina(TabSheetNFSE, true, true);
      } else {
        MostraPagina(TabSheetNFSE, false);
        MostraPagina(TabSheetComplemento, false);
        MostraPagina(tsImpostos, true, true);
        if (v_nota_complementar == 1) {
          MostraPagina(tsImpostos, false);
          MostraPagina(TabSheetComplemento, true, true);
          PageControlComplemento->SetActivePage(tsIcmsC);
        }
      }
    } else {
      ConfiguraAbasIVA(true);
    }
    v_operacao = Texto(c.get(), "OPERACAO");
  }
  ConfiguraCamposDesoneracao();

  MostraCodigoDoTipo(Texto(i, "TIPO") == "S");
  for (TDBEdit* e :
       {DBEditBaseIcmsC, DBEditValorIcmsC, DBEditBaseIpiC, DBEditValorIpiC, DBEditBasePisC,
        DBEditValorPisC, DBEditBaseCofinsC, DBEditValorCofinsC, DBEditBaseIva, DBEditValorIva})
    Libera(e, false);
  verifica_situacao(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
  HabilitaDesconto();
  if (nota_servico_eletronica == 1) {
    if (Editando()) Define(i, "TIPO", Variant("S"));
    DBRadioGroup1->SetEnabled(false);
    // The code edit follows the type set here: a new item came in as a
    // product, and a service typed into the product code is found nowhere.
    MostraCodigoDoTipo(Texto(i, "TIPO") == "S");
  }
  Reabre(Q_Bens, {{"SEQUENCIAL_ITEM_NOTA_SERVICO",
                   i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value()}});
  Reabre(Q_Entidade, {{"CODIGO_CLIENTE", Variant(Numero(n, "CODIGO_CLIENTE"))},
                      {"CODIGO_FORNECEDOR", Variant(Numero(n, "CODIGO_FORNECEDOR"))}});
  if (tsImpostos->TabVisible) PageControlImpostos->SetActivePage(tsIcms);
  ExibeAbaDifal();
  ConfiguraAbaExportacao();
  Reabre(Q_ImpostosNotaComplemento,
         {{"ID_NOTA_FISCAL", n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->Value()}});
  old_aliquota_desoneracao = Numero(i, "ALIQUOTA_DESONERACAO");
  old_reducao_base_icms = Numero(i, "REDUCAO_BASE_ICMS");
  CarregaBeneficioIcmsDesonerado();
  V_PossuiResolucaoSefaz_33 = static_cast<int>(Numero(i, "POSSUI_RESOLUCAO_ICMS_SEFAZ"));
  basePisDigitada = Numero(i, "BASE_CALCULO_PIS");
  baseCofinsDigitada = Numero(i, "BASE_CALCULO_COFINS");
  // A stored complementary item was saved with the deductions taken out of
  // the typed bases (the save recomputes it): they go back on, so that the
  // next recalculation takes them from the base as the clerk typed it.
  if (v_nota_complementar == 1) {
    TItemNotaAvulsa t;
    LeItem(t);
    const TDeducaoPisCofins d = DeducaoPisCofins(t, Contexto().Deducoes);
    if (d.Pis > 0) basePisDigitada += d.Pis;
    if (d.Cofins > 0) baseCofinsDigitada += d.Cofins;
  }
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
}

// The code edit's label and field are those of the item's type.
void TF_Nota_Avulsa_Detalhe_Item::MostraCodigoDoTipo(bool servico) {
  lbCodigo->Caption = servico ? "Serviço" : "Produto";
  if (Detalhe())
    DBEdit9->bind(Detalhe()->DS_Item_Servico, servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
}

void TF_Nota_Avulsa_Detalhe_Item::DBRadioGroup1Click(TObject*) {
  TQuery* i = Item();
  if (!i || !i->Active()) return;
  MostraCodigoDoTipo(DBRadioGroup1->ItemIndex() == 1);
  if (!Editando()) return;
  for (const char* c : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                        "UNIDADE_MEDIDA", "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
    Define(i, c, Variant());
  for (const char* c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) Zera(i, c);
}

void TF_Nota_Avulsa_Detalhe_Item::FormKeyPress(TObject* Sender, TChar& Key) {
  // Enter in a memo breaks no line: Ctrl+Enter does.
  if (Key == '\r' && dynamic_cast<TDBMemo*>(ActiveControl())) {
    Key = 0;
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(TObject* Sender) {
  if (DBEditReducaoStC->Enabled() && TabSheetComplemento->TabVisible &&
      !(Numero(Item(), "REDUCAO_BASE_ICMS_ST") > 0))
    Recusa(
        "Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS "
        "Selecionada.",
        mtInformation);
  ValidaQuantidadeExportada();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(TObject* Sender) {
  ValidaQuantidadeExportada();
  TF_DetailGrid2::B_NovoClick(Sender);
}

// A stored item in edit stays open while its export references do not come
// to its quantity: they were written with it and stay when the form goes.
// A new item has none yet; the clerk who gives it up is told and let out,
// and saving it on the way out is checked as the save button is.
void TF_Nota_Avulsa_Detalhe_Item::FormClose(TObject* Sender, TCloseAction& Action) {
  if (Item()->State() == dsEdit)
    ValidaQuantidadeExportada();
  else
    AvisaQuantidadeExportada();
  fechando_ = true;
  ScopeExit fim([this] { fechando_ = false; });
  TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Nota_Avulsa_Detalhe_Item::Grava() {
  if (fechando_) ValidaQuantidadeExportada();
  TF_DetailGrid2::Grava();
}

}  // namespace vorta
