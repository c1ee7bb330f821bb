// The "I&tens" tab of the earlier detail screen: the note's rows of
// ITEM_ENTRADA, the buttons that open the item form on them, and the item
// dataset's events: a new item's defaults, what follows a stored or deleted
// item (each is written as soon as it is posted, and the note's automatic
// taxation is rebuilt from the items), and deleting several items at once.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/SqlItemEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using detalhe_entrada_antiga::EmEdicao;

// Only rows with a warehouse and a material belong to the list; the
// released-value flags come back under names of their own, which the item
// form's switches edit and the write statements store back. The amounts not
// retained are the sums of the item's process rows, which the process form
// writes at once, whether or not the item is saved after it: they come
// first, as a dataset reads the first column of a name and the item's own
// copies of them follow in I.*.
constexpr const char* kSqlItens = R"sql(
SELECT /*PRG #1754*/
       (SELECT SUM(PR.VALOR) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO PR
         WHERE PR.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA
           AND PR.TIPO = 'P') PREV_VALOR_PROCESSO_PRINCIPAL,
       (SELECT SUM(PR.VALOR) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO PR
         WHERE PR.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA
           AND PR.TIPO = 'A') PREV_VALOR_PROCESSO_ADICIONAL,
       I.*,
       NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1,
       NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,
       NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1,
       NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,
       NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1,
       I.CODIGO_MATERIAL "MATERIAL.CODIGO_MATERIAL", I.CODIGO_ALMOXARIFADO "A.CODIGO_ALMOXARIFADO",
       I.CODIGO_UNIDADE_MEDIDA "UM.CODIGO_UNIDADE_MEDIDA", I.VALOR_TOTAL "I.VALOR_TOTAL",
       M.NOME NOME_MATERIAL,
       SUBSTR(TO_CHAR(I.CODIGO_MATERIAL, '000009') || ' - ' || M.NOME, 1, 200) MATERIAL,
       SUBSTR(TO_CHAR(I.CODIGO_ALMOXARIFADO, '0009') || ' - ' || A.NOME, 1, 50) ALMOXARIFADO,
       M.CODIGO_UNIDADE_MEDIDA UNIDADE_ESTOQUE, NVL(M.UTILIZA_LOTE_VALIDADE, 'N') UTILIZA_LOTE_VALIDADE,
       A.NOME NOME_ALMOXARIFADO,
       VORTA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, SYSDATE, N.CODIGO_EMPRESA) CUSTO_MEDIO,
       (SELECT MAX(MF.CODIGO_MATERIAL_FORNECEDOR)
          FROM VORTA_MAT.MATERIAL_FORNECEDOR MF
         WHERE MF.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND MF.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR) CODIGO_MATERIAL_FORNECEDOR,
       N.CODIGO_EMPRESA, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA, N.CODIGO_FORNECEDOR,
       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, ST.CODIGO_TIPO_TRIBUTACAO,
       NO.NOME DESCRICAO_NATUREZA_OPERACAO,
       (SELECT SI.DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SI
         WHERE SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI) DESCRICAO_SITUACAO_IPI,
       (SELECT SO.DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA SO
         WHERE SO.CODIGO_SITUACAO_TRIBUTARIA = I.IMPRIME_OBS_CST_ICMS_NOTA) DESC_CST_OBS_ICMS,
       (SELECT U.DESCRICAO FROM VORTA_MAT.UNIDADE_MEDIDA U
         WHERE U.CODIGO_UNIDADE_MEDIDA = I.UNIDADE_ENTRADA) DESC_UNIDADE_ENTRADA,
       (SELECT CF.CODIGO_NCM FROM VORTA_FIS.CLASSIFICACAO_FISCAL CF
         WHERE CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL) CODIGO_NCM,
       (SELECT S.NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA S
         WHERE S.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA) NOTA_REMESSA,
       (SELECT EN.NOME FROM VORTA_VEN.ENTIDADE EN
         WHERE EN.ID_ENTIDADE = I.IMPORT_ID_ENTIDADE_INTER) NOME_INTERMEDIADOR,
       (SELECT E.NOME FROM VORTA_MAT.ESTADO E
         WHERE E.UF = I.UF_DESEMBARACO AND E.UF <> 'EX') UF_DESEMBARACO_DESCRICAO,
       (SELECT MAX(F.RAZAO_SOCIAL) FROM VORTA_MAT.FORNECEDOR F
         WHERE F.ID_ENTIDADE = I.ID_ENTIDADE_EXPORTADOR) RAZAO_FORNECEDOR_EXPORTADOR,
       (SELECT TI.DESCRICAO FROM VORTA_FIS.TIPO_IMPOSTO TI
         WHERE TI.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO) DESCRICAO_TIPO_IMPOSTO,
       (SELECT NVL(TI.PERMITIR_ALIQUOTAS_DIVERSAS, 0) FROM VORTA_FIS.TIPO_IMPOSTO TI
         WHERE TI.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO) PERMITIR_ALIQUOTAS_DIVERSAS,
       (SELECT CS.DESCRICAO FROM VORTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS CS
         WHERE CS.CODIGO = I.CODIGO_TIPO_SERVICO) DESCRICAO_TIPO_SERVICO,
       (SELECT BC.DESCRICAO FROM VORTA_FIS.BASE_CREDITO_PIS_COFINS BC
         WHERE BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO) DESCRICAO_BASE_CREDITO,
       (SELECT TC.DESCRICAO FROM VORTA_FIS.TIPO_CREDITO_PIS_COFINS TC
         WHERE TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO) DESCRICAO_TIPO_CREDITO,
       (SELECT SP.DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP
         WHERE SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS
           AND SP.OPERACAO = 'E') DESCRICAO_SITUACAO_PIS_COFINS,
       M.ID_CLASSIFICACAO_FISCAL,
       (SELECT BA.DESCRICAO FROM VORTA_FIS.BEM BA WHERE BA.ID_BEM = I.ID_AGREGADO) DESC_AGREGADO,
       (SELECT CB.DESCRICAO FROM VORTA_FIS.CATEGORIA CB WHERE CB.ID_CATEGORIA = I.ID_CATEGORIA_BEM) DESC_CATEGORIA,
       (SELECT MB.DESCRICAO FROM VORTA_FIS.MARCA_BEM MB WHERE MB.ID_MARCA_BEM = I.ID_MARCA_BEM) DESC_MARCA_BEM,
       (SELECT MOB.DESCRICAO FROM VORTA_FIS.MODELO_BEM MOB WHERE MOB.ID_MODELO_BEM = I.ID_MODELO_BEM) DESC_MODELO_BEM,
       (SELECT OCB.DESCRICAO FROM VORTA_GER.OBJETO_CUSTO OCB
         WHERE OCB.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM) DESC_OBJETO_CUSTO,
       (SELECT LB.DESCRICAO FROM VORTA_FIS.LOCAL LB WHERE LB.ID_LOCAL = I.ID_LOCAL_BEM) DESC_LOCAL,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_VEN.PRODUTO P, VORTA_VEN.COMPOSICAO C
                          WHERE P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                            AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
            THEN 1 ELSE 0 END POSSUI_COMPOSICAO,
       0 PREV_TOTAL_PRINCIPAL, 0 PREV_TOTAL_ADICIONAL, 0 PREV_TOTAL_GERAL,
       CASE WHEN I.DIFERENCIAL_ALIQUOTA > 0 AND I.ALIQUOTA_ESTADO_ORIGEM IS NULL
                 AND I.ALIQUOTA_ICMS_INTERNO > 0
            THEN I.ALIQUOTA_ICMS_INTERNO - I.DIFERENCIAL_ALIQUOTA END ALIQUOTAESTADOORIGEM
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.MATERIAL M,
       VORTA_MAT.ALMOXARIFADO A, VORTA_FIS.SITUACAO_TRIBUTARIA ST, VORTA_MAT.NATUREZA_OPERACAO NO
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND ST.CODIGO_SITUACAO_TRIBUTARIA (+) = I.CODIGO_SITUACAO_TRIBUTARIA
   AND NO.CODIGO_NATUREZA_OPERACAO (+) = I.CODIGO_NATUREZA_OPERACAO
   AND I.CODIGO_ALMOXARIFADO > 0
   AND I.CODIGO_MATERIAL > 0
   AND I.SEQUENCIAL_NOTA_ENTRADA > 0
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlItemPedidoBO = R"sql(
SELECT IP.SEQUENCIAL_ITEM_PEDIDO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
       VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
   AND IP.MODO_EMBARQUE = 'L'
)sql";

void Define(TDataSet& d, const char* campo, const Variant& valor) {
  d.FieldByName(campo)->SetValue(valor);
}

// Brazil by the company's telephone country code, abroad by the configuration.
bool PaisSemIPI(TQuery* nota) {
  return NumeroCampo(nota, "CODIGO_PAIS") != 55 &&
         NumeroCampo(F_Nota_Entrada ? F_Nota_Entrada->Q_ConfigVorta : nullptr,
                     "CODIGO_PAIS_EMPRESA") != 5860;
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaAbaItens() {
  using Tela = TF_Nota_Entrada_Detalhe;
  Q_Item_Entrada = QueryDaTela(this, "Q_Item_Entrada", kSqlItens);
  Upd_Item_Entrada = AtualizacaoDaQuery(this, "Upd_Item_Entrada", Q_Item_Entrada,
                                        {.InsertSQL = kSqlInsereItemEntrada,
                                         .ModifySQL = kSqlAlteraItemEntrada,
                                         .DeleteSQL = kSqlExcluiItemEntrada});
  DS_Item_Entrada = FonteDe(this, "DS_Item_Entrada", Q_Item_Entrada);
  Q_Item_Entrada->AfterInsert = [this](TDataSet& d) { Q_Item_EntradaAfterInsert(d); };
  Q_Item_Entrada->AfterEdit = [this](TDataSet& d) { Q_Item_EntradaAfterEdit(d); };
  Q_Item_Entrada->BeforePost = [this](TDataSet& d) { Q_Item_EntradaBeforePost(d); };
  Q_Item_Entrada->AfterPost = [this](TDataSet& d) { Q_Item_EntradaAfterPost(d); };
  Q_Item_Entrada->BeforeDelete = [this](TDataSet& d) { Q_Item_EntradaBeforeDelete(d); };
  Q_Item_Entrada->AfterDelete = [this](TDataSet& d) { Q_Item_EntradaAfterDelete(d); };
  Q_Item_Entrada->AfterOpen = [this](TDataSet& d) { Q_Item_EntradaAfterOpen(d); };
  Q_Item_Entrada->AfterScroll = [this](TDataSet& d) { Q_Item_EntradaAfterScroll(d); };
  Q_ItemPedidoBO = QueryDaTela(this, "Q_ItemPedidoBO", kSqlItemPedidoBO);

  TabSheetItens = Pagina(this, "TabSheetItens", PageControl1, "I&tens");
  PnlBotoesItens = Painel(this, "PnlBotoesItens", TabSheetItens, alRight);
  auto botao = [this](const char* nome, const char* titulo, const char* dica,
                      void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, PnlBotoesItens, titulo);
    b->Hint = dica;
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  b_add_item = botao("b_add_item", "Adiciona", "Adiciona registro ", &Tela::b_add_itemClick);
  b_modifica_item =
      botao("b_modifica_item", "Modifica", "Modifica registro ", &Tela::b_modifica_itemClick);
  b_exclui_item =
      botao("b_exclui_item", "Exclui   ", "Exclui registro ", &Tela::b_exclui_itemClick);
  B_SelecionarTodos =
      Botao(this, "B_SelecionarTodos", PnlBotoesItens, "", "Selecionar todos registros");
  B_SelecionarTodos->OnClick = [this](TObject* s) { B_SelecionarTodosClick(s); };
  CriaPesquisaItens();

  DBGrid3 = make<TDBGrid>(this, "DBGrid3", TabSheetItens);
  DBGrid3->Align = alClient;
  DBGrid3->ReadOnly = true;
  DBGrid3->MultiSelect = true;
  DBGrid3->SetDataSource(DS_Item_Entrada);
  for (const auto& [campo, titulo] :
       {std::pair<const char*, const char*>{"MATERIAL.CODIGO_MATERIAL", "Produto"},
        {"CODIGO_MATERIAL_FORNECEDOR", "Cód Fabricante"},
        {"NOME_MATERIAL", "Nome"},
        {"NOTA_REMESSA", "Nota Remessa"},
        {"A.CODIGO_ALMOXARIFADO", "Almox."},
        {"QUANTIDADE_CONVERSAO", "Quantidade"},
        {"UM.CODIGO_UNIDADE_MEDIDA", "Und"},
        {"VALOR_UNITARIO_ITEM", "Unitário"},
        {"I.VALOR_TOTAL", "Valor Total"},
        {"ICMS", "ICMS"},
        {"PERCENTUAL_DESCONTO_ITEM", "% Desconto"},
        {"VALOR_DESCONTO_ITEM", "Desconto"},
        {"PERCENTUAL_ACRESCIMO", "% Acréscimo"},
        {"VALOR_ACRESCIMO", "Acréscimo"},
        {"VALOR_UNITARIO", "Custo Médio Unitário"}})
    DBGrid3->AddColumn(campo)->Title.Caption = titulo;
  DBGrid3->OnDblClick = [this](TObject* s) { DBGrid3DblClick(s); };
  DBGrid3->OnTitleClick = [this](TColumn* c) { DBGrid3TitleClick(c); };
  PopupMenu4 = make<TPopupMenu>(this, "PopupMenu4");
  Adiciona3 = MakeMenuItem(this, "Adiciona3", "Adiciona", TextToShortCut("Ins"),
                           [this](TObject* s) { Adiciona3Click(s); });
  Modifica3 = MakeMenuItem(this, "Modifica3", "Modifica", TextToShortCut("Enter"),
                           [this](TObject* s) { Modifica3Click(s); });
  Exclui3 = MakeMenuItem(this, "Exclui3", "Exclui", TextToShortCut("Ctrl+Del"),
                         [this](TObject* s) { Exclui3Click(s); });
  Seleciona3 = MakeMenuItem(this, "Seleciona3", "Seleciona", 0,
                            [this](TObject* s) { B_SelecionarTodosClick(s); });
  for (TMenuItem* m : {Adiciona3, Modifica3, Exclui3, Seleciona3}) PopupMenu4->Add(m);
  DBGrid3->PopupMenu = PopupMenu4;
}

// A popup item acts only where its button could be pressed.
void TF_Nota_Entrada_Detalhe::Adiciona3Click(TObject*) {
  if (b_add_item->EnabledChain()) b_add_item->Click();
}

void TF_Nota_Entrada_Detalhe::Modifica3Click(TObject*) {
  if (b_modifica_item->EnabledChain()) b_modifica_item->Click();
}

void TF_Nota_Entrada_Detalhe::Exclui3Click(TObject*) {
  if (b_exclui_item->EnabledChain()) b_exclui_item->Click();
}

void TF_Nota_Entrada_Detalhe::DBGrid3DblClick(TObject* Sender) { Modifica3Click(Sender); }

void TF_Nota_Entrada_Detalhe::DBGrid3TitleClick(TColumn* Column) {
  OrdenaGridPorTitulo(DBGrid3, Column);
}

void TF_Nota_Entrada_Detalhe::ReabreItens() {
  Q_Item_Entrada->Close();
  Q_Item_Entrada->ParamByName("sequencial_nota_entrada")
      .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Q_Item_Entrada->Open();
  DBGrid3->ClearSelection();
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterOpen(TDataSet& d) {
  auto formato = [&d](std::initializer_list<const char*> campos, const char* mascara) {
    for (const char* c : campos)
      if (TField* f = d.FindField(c)) f->DisplayFormat = mascara;
  };
  formato({"VALOR_TOTAL",
           "I.VALOR_TOTAL",
           "VALOR_MERCADORIA",
           "VALOR_IPI",
           "VALOR_FRETE",
           "VALOR_ACRESCIMO",
           "DESPESAS_ACESSORIAS",
           "DESCONTO_NOTA",
           "BASE_CALCULO_ICMS",
           "VALOR_ICMS_NFE",
           "VALOR_ICMS_ST",
           "BASE_CALCULO_ICMS_ST",
           "VALOR_IPI_NFE",
           "BASE_CALCULO_IPI",
           "BASE_CALCULO_PIS",
           "BASE_CALCULO_COFINS",
           "VALOR_PIS_NFE",
           "VALOR_COFINS_NFE",
           "VALOR_ISS",
           "BASE_CALCULO_ISS",
           "VALOR_ICMS_ST_RETIDO",
           "BASE_CALCULO_ICMS_ST_RETIDO",
           "VALOR_DIFERENCIAL_ALIQUOTA"},
          "###,###,##0.00");
  formato({"QUANTIDADE_UND", "ICMS_DIFERIDO"}, ",0.0000");
  formato({"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS"}, "###,###,##0.0000");
  formato({"VALOR_UNITARIO"}, "###,##0.0000000");
  formato({"VALOR_UNITARIO_ITEM"}, ",0.0000000");
  formato({"CUSTO_MEDIO"}, "###,##0.000000");
  formato({"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM",
           "VALOR_ORIGINAL_CIAP_BEM"},
          ",0.00");
  formato({"VALOR_BASE_CIAP_BEM"}, ",0.000");
  formato({"ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "ALIQUOTA_ICMS_INTERNO",
           "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ESTADO_ORIGEM", "ALIQUOTA_ISS",
           "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS",
           "IMPRIME_OBS_ALIQUOTA_REDUCAO", "CREDITO_PRESUMIDO_PIS_COFINS"},
          "#0.00");
  formato({"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}, "#0.0000");
  // The retention rates read as percentages beside the money edits; they are
  // typed without the sign.
  for (const char* c :
       {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"})
    if (auto* f = dynamic_cast<TNumericField*>(d.FindField(c))) {
      f->DisplayFormat = ",0.00 %";
      f->EditFormat = ",0.00";
    }
  if (TField* caixa = d.FindField("QUANTIDADE_CAIXA"))
    caixa->DisplayFormat = NumeroCampo(&d, "POSSUI_COMPOSICAO") == 1 ? ",0.00" : ",0";
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterScroll(TDataSet& d) {
  if (F_Nota_Entrada_Detalhe_Item)
    F_Nota_Entrada_Detalhe_Item->Edit1->SetText(
        d.FieldByName("CODIGO_MATERIAL_FORNECEDOR")->AsString());
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterInsert(TDataSet& d) {
  TQuery* n = Nota();
  TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  Q_Item_Entrada->ParamByName("sequencial_nota_entrada").SetValue(nota);
  d.FieldByName("CODIGO_MATERIAL")->ReadOnly = false;
  if (item) {
    // A new item chooses where it goes.
    item->DBEdit11->SetEnabled(true);
  }

  PreencheNovoItemEntrada(d, nota, categoria);
  if (PaisSemIPI(n)) Define(d, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
  if (NumeroCampo(n, "IMPORTACAO") == 1) {
    Define(d, "TIPO_DI", Variant(0));
    if (item) item->cxDBRadioGroup2->SetItemIndex(0);
  }

  if (NumeroCampo(F_Nota_Entrada ? F_Nota_Entrada->Q_ConfigVorta : nullptr,
                  "CODIGO_PAIS_EMPRESA") == 5860)
    Define(d, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
  if (item) {
    item->DBEdit1->SetEnabled(true);
    item->DBEdit1->ReadOnly = false;
    item->DBEdit1->Color = clWindow;
    const int tipo = item->rgTipoIntermediador->ItemIndex();
    for (TControl* c : {static_cast<TControl*>(item->lbIntermediador),
                        static_cast<TControl*>(item->DBIntermediador),
                        static_cast<TControl*>(item->b_Intermediador),
                        static_cast<TControl*>(item->DBTxtIntermediador)})
      c->SetVisible(tipo == 1 || tipo == 2);
  }
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterEdit(TDataSet& d) {
  if (PaisSemIPI(Nota()) && Trim(d.FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()).empty())
    Define(d, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterPost(TDataSet&) {
  Q_Item_Entrada->ApplyUpdates();
  Q_Item_Entrada->CommitUpdates();
  if (F_Nota_Entrada_Detalhe_Item) F_Nota_Entrada_Detalhe_Item->GravaBensDoItem();
  if (!DBEdit8->Enabled() && F_Nota_Entrada_Detalhe_Item)
    F_Nota_Entrada_Detalhe_Item->configurarCampoDesconto("S", 0, 0);
  AtualizaValorNota();
  Valor_Total();
  if (F_Nota_Entrada_Detalhe_Item) {
    const bool grade = ValorOuZero(ValorConfiguracao("compra_grade")) == 1;
    F_Nota_Entrada_Detalhe_Item->DBEdit1->ReadOnly = grade;
    F_Nota_Entrada_Detalhe_Item->b_fornecedor->SetEnabled(false);
  }
  const Variant custoDesde = ValorConfiguracao("Data_Sistema_Custo_NE");
  const Variant entrada = Nota()->FieldByName("DATA_ENTRADA")->Value();
  DBDateEdit1->SetEnabled(custoDesde.IsNull() || entrada.IsNull() ||
                          !(custoDesde.AsFloat() > entrada.AsFloat()));
  RegeraTributacaoNotaEntrada(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  if (F_Nota_Entrada_Detalhe_Item) {
    TQuery* series = F_Nota_Entrada_Detalhe_Item->Q_SeriePlaca;
    series->Close();
    series->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
        .SetValue(Q_Item_Entrada->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    series->Open();
  }
  AtualizaValorNota();
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaBeforeDelete(TDataSet& d) {
  const Variant item = d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  ConfirmaExclusaoItemEntrada(d);
  // Only once both questions are accepted: what hangs on the item goes with
  // it, inside the item's own deletion.
  if (!DBEdit8->Enabled() && F_Nota_Entrada_Detalhe_Item)
    F_Nota_Entrada_Detalhe_Item->configurarCampoDesconto(
        "S", -ValorOuZero(d.FieldByName("VALOR_DESCONTO_ITEM")->OldValue()), 0);
  ExcluiDependentesItemEntrada(d);
  if (F_Nota_Entrada_Detalhe_Item) F_Nota_Entrada_Detalhe_Item->excluirCiapItem(ValorOuZero(item));
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterDelete(TDataSet&) {
  if (Q_Item_Entrada->IsEmpty()) {
    TQuery* n = Nota();
    ExcluiTitulosDifal(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                       n->FieldByName("CODIGO_EMPRESA")->Value());
  }
}

void TF_Nota_Entrada_Detalhe::b_add_itemClick(TObject*) {
  if (!b_add_item->Enabled()) return;
  TQuery* n = Nota();
  // The item hangs on a stored note.
  if (!EmEdicao(n)) n->Edit();
  Grava();
  if (!EmEdicao(n)) n->Edit();
  F_Nota_Entrada_Detalhe_Item->NovoRegistro(Q_Item_Entrada);
  habilitaDesabilitaCampos();
  ReabreItens();
}

void TF_Nota_Entrada_Detalhe::b_modifica_itemClick(TObject*) {
  if (!b_modifica_item->Enabled()) return;
  if (Q_Item_Entrada->IsEmpty()) Abort();
  TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
  item->DBEdit11->SetEnabled(true);
  item->b_almoxarifado->SetEnabled(true);
  Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->ReadOnly = true;
  item->b_fornecedor->SetEnabled(false);
  const std::vector<int> marcadas = DBGrid3->SelectedRows();
  item->AlteraRegistro(Q_Item_Entrada);
  ReabreItens();
  for (auto r = marcadas.rbegin(); r != marcadas.rend(); ++r)
    if (*r <= Q_Item_Entrada->RecordCount()) Q_Item_Entrada->SetRecNo(*r);
}

void TF_Nota_Entrada_Detalhe::b_exclui_itemClick(TObject*) {
  if (!b_exclui_item->Enabled() || Q_Item_Entrada->IsEmpty()) return;
  TQuery* n = Nota();
  const bool importada = NumeroCampo(n, "IMPORTADA") == 1;
  std::vector<int> marcadas = DBGrid3->SelectedRows();
  if (importada && static_cast<int>(marcadas.size()) != Q_Item_Entrada->RecordCount()) {
    MessageDlg(
        "Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens individuais quando a Nota Fiscal for importada por XML",
        mtWarning, {mbOK});
    return;
  }
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // A deletion is one piece of work with the note's tax lines and totals
  // that follow it: they are brought up to date in its transaction.
  bool acompanhou = false;
  auto acompanha = [&] {
    RegeraTributacaoNotaEntrada(nota);
    AtualizaValorNota();
    acompanhou = true;
  };
  if (marcadas.size() < 2) {
    if (marcadas.size() == 1) Q_Item_Entrada->SetRecNo(marcadas[0]);
    TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item;
    const TOnCommit antes = item->OnCommit;
    item->OnCommit = [&](bool excluindo) {
      if (antes) antes(excluindo);
      if (excluindo) acompanha();
    };
    ScopeExit devolve([&] { item->OnCommit = antes; });
    item->ExcluiRegistro(Q_Item_Entrada);
  } else if (MessageDlg("Deseja excluir todos os registros selecionados?", mtConfirmation,
                        mbYesNo) == mrYes) {
    // The last chosen first, so the rows still to go keep their numbers. The
    // note's save that ends acompanha commits them all with it.
    std::sort(marcadas.begin(), marcadas.end());
    TDatabase& banco = *Q_Item_Entrada->Database();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
      for (auto r = marcadas.rbegin(); r != marcadas.rend(); ++r) {
        Q_Item_Entrada->SetRecNo(*r);
        Q_Item_Entrada->Delete();
      }
      Q_Item_Entrada->ApplyUpdates();
      acompanha();
      if (banco.InTransaction()) banco.Commit();
    } catch (...) {
      if (banco.InTransaction()) banco.Rollback();
      Q_Item_Entrada->CancelUpdates();
      throw;
    }
    Q_Item_Entrada->CommitUpdates();
  }
  if (!acompanhou) RegeraTributacaoNotaEntrada(nota);
  ReabreItens();
  if (importada && Q_Item_Entrada->IsEmpty())
    MessageDlg(
        "Atenção!\r\nO XML desta Nota Fiscal deverá ser importado novamente para continuar a escrituração do mesmo",
        mtInformation, {mbOK});
  if (!acompanhou) AtualizaValorNota();
  Valor_Total();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe::B_SelecionarTodosClick(TObject*) {
  if (!B_SelecionarTodos->Enabled() || Q_Item_Entrada->IsEmpty()) return;
  Q_Item_Entrada->DisableControls();
  DBGrid3->ClearSelection();
  for (int r = 1; r <= Q_Item_Entrada->RecordCount(); ++r) DBGrid3->SelectRow(r);
  Q_Item_Entrada->First();
  Q_Item_Entrada->EnableControls();
}

bool TF_Nota_Entrada_Detalhe::validar_emissao_compra() {
  TQuery* n = F_Nota_Entrada ? F_Nota_Entrada->Q_Nota_Entrada : Nota();
  return ValorOuZero(BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
                                     "VALIDAR_EMISSAO_ORDEM_COMPRA", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                     n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())) == 1;
}

}  // namespace vorta
