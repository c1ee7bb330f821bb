// The items tab: the note's rows of ITEM_ENTRADA. The item screen edits the
// current row of Q_Item_Entrada; this file gives the dataset its rows and
// statements, the defaults of a new item, what follows a posted or deleted
// item, the grid's selection and search, and the removal of the note's DIFAL
// payables when its last item goes.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "incoming/PesquisaItensNotaEntrada.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "incoming/RegrasTitulosNotaEntrada.h"
#include "incoming/SqlItemEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// Only rows with a warehouse and a material belong to the grid; the
// released-value flags come back with a final 1 so that the item screen's
// check boxes edit a copy that the write statements store back. The amounts
// not retained are the sums of the item's process rows as stored, also rows
// a screen wrote without saving the item's own copies after them (the
// earlier note screen writes them at once; this one keeps them in the item's
// transaction): they come first, as a dataset reads the first column of a
// name and the item's own copies of them follow in I.*.
constexpr const char* kSqlItens = R"sql(
SELECT /*PRG #1754*/
       (SELECT SUM(PR.VALOR) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO PR
         WHERE PR.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA
           AND PR.TIPO = 'P') PREV_VALOR_PROCESSO_PRINCIPAL,
       (SELECT SUM(PR.VALOR) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO PR
         WHERE PR.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA
           AND PR.TIPO = 'A') PREV_VALOR_PROCESSO_ADICIONAL,
       I.*, 0 SELECIONADO,
       NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1,
       NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,
       NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1,
       NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,
       NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1,
       NVL(I.LIBERA_VALOR_DESONERACAO, 0) LIBERA_VALOR_DESONERACAO1,
       M.NOME NOME_MATERIAL, M.CODIGO_UNIDADE_MEDIDA UNIDADE_ESTOQUE,
       NVL(A.NOME, A.DESCRICAO) NOME_ALMOXARIFADO,
       VORTA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, SYSDATE, N.CODIGO_EMPRESA) CUSTO_MEDIO,
       (SELECT MAX(MF.CODIGO_MATERIAL_FORNECEDOR)
          FROM VORTA_MAT.MATERIAL_FORNECEDOR MF
         WHERE MF.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND MF.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR) CODIGO_MATERIAL_FORNECEDOR,
       N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA, N.CODIGO_EMPRESA,
       N.CODIGO_FORNECEDOR,
       SUBSTR(I.CODIGO_MATERIAL || ' - ' || M.NOME, 1, 200) MATERIAL,
       SUBSTR(I.CODIGO_ALMOXARIFADO || ' - ' || NVL(A.NOME, A.DESCRICAO), 1, 50) ALMOXARIFADO,
       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, NO.NOME DESCRICAO_NATUREZA_OPERACAO,
       NVL(M.UTILIZA_LOTE_VALIDADE, 'N') UTILIZA_LOTE_VALIDADE, ST.CODIGO_TIPO_TRIBUTACAO,
       M.ID_CLASSIFICACAO_FISCAL,
       (SELECT U.DESCRICAO FROM VORTA_MAT.UNIDADE_MEDIDA U
         WHERE U.CODIGO_UNIDADE_MEDIDA = I.UNIDADE_ENTRADA) DESC_UNIDADE_ENTRADA,
       (SELECT CF.CODIGO_NCM FROM VORTA_FIS.CLASSIFICACAO_FISCAL CF
         WHERE CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL) CODIGO_NCM,
       (SELECT S.NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA S
         WHERE S.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA) NOTA_REMESSA,
       (SELECT E.NOME FROM VORTA_MAT.ESTADO E
         WHERE E.UF = I.UF_DESEMBARACO AND E.UF <> 'EX') UF_DESEMBARACO_DESCRICAO,
       (SELECT MAX(F.RAZAO_SOCIAL) FROM VORTA_MAT.FORNECEDOR F
         WHERE F.ID_ENTIDADE = I.ID_ENTIDADE_EXPORTADOR) RAZAO_FORNECEDOR_EXPORTADOR,
       (SELECT EN.NOME FROM VORTA_VEN.ENTIDADE EN
         WHERE EN.ID_ENTIDADE = I.IMPORT_ID_ENTIDADE_INTER) NOME_INTERMEDIADOR,
       (SELECT TI.DESCRICAO FROM VORTA_FIS.TIPO_IMPOSTO TI
         WHERE TI.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO) DESCRICAO_TIPO_IMPOSTO,
       (SELECT NVL(TI.PERMITIR_ALIQUOTAS_DIVERSAS, 0) FROM VORTA_FIS.TIPO_IMPOSTO TI
         WHERE TI.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO) PERMITIR_ALIQUOTAS_DIVERSAS,
       (SELECT CS.DESCRICAO FROM VORTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS CS
         WHERE CS.CODIGO = I.CODIGO_TIPO_SERVICO) DESCRICAO_TIPO_SERVICO,
       (SELECT SO.DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA SO
         WHERE SO.CODIGO_SITUACAO_TRIBUTARIA = I.IMPRIME_OBS_CST_ICMS_NOTA) DESC_CST_OBS_ICMS,
       (SELECT SI.DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SI
         WHERE SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI) DESCRICAO_SITUACAO_IPI,
       (SELECT SP.DESCRICAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP
         WHERE SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS)
         DESCRICAO_SITUACAO_PIS_COFINS,
       (SELECT BC.DESCRICAO FROM VORTA_FIS.BASE_CREDITO_PIS_COFINS BC
         WHERE BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO) DESCRICAO_BASE_CREDITO,
       (SELECT TC.DESCRICAO FROM VORTA_FIS.TIPO_CREDITO_PIS_COFINS TC
         WHERE TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO) DESCRICAO_TIPO_CREDITO,
       (SELECT BA.DESCRICAO FROM VORTA_FIS.BEM BA WHERE BA.ID_BEM = I.ID_AGREGADO) DESC_AGREGADO,
       (SELECT CB.DESCRICAO FROM VORTA_FIS.CATEGORIA CB WHERE CB.ID_CATEGORIA = I.ID_CATEGORIA_BEM)
         DESC_CATEGORIA,
       (SELECT MB.DESCRICAO FROM VORTA_FIS.MARCA_BEM MB WHERE MB.ID_MARCA_BEM = I.ID_MARCA_BEM)
         DESC_MARCA_BEM,
       (SELECT MD.DESCRICAO FROM VORTA_FIS.MODELO_BEM MD WHERE MD.ID_MODELO_BEM = I.ID_MODELO_BEM)
         DESC_MODELO_BEM,
       (SELECT OB.DESCRICAO FROM VORTA_GER.OBJETO_CUSTO OB
         WHERE OB.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM) DESC_OBJETO_CUSTO,
       (SELECT LO.DESCRICAO FROM VORTA_FIS.LOCAL LO WHERE LO.ID_LOCAL = I.ID_LOCAL_BEM) DESC_LOCAL
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.MATERIAL M,
       VORTA_MAT.ALMOXARIFADO A, VORTA_FIS.SITUACAO_TRIBUTARIA ST, VORTA_MAT.NATUREZA_OPERACAO NO
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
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

constexpr const char* kSqlHistoricoOC = R"sql(
select ic.codigo_material
  from vorta_mat.ordem_compra_entregue oc, vorta_mat.item_compra ic
 where ic.numero_ordem_compra = oc.numero_ordem_compra
   and ic.codigo_material = :codigo_material
   and ic.ano_ordem_compra = oc.ano_ordem_compra
   and oc.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

void Define(TDataSet& d, const char* campo, const Variant& valor) {
  d.FieldByName(campo)->SetValue(valor);
}

// How the item's figures read on the grid and the item screen: money with
// thousands and cents, quantities and unit prices with their places, rates
// with theirs.
void FormataItens(TDataSet& d) {
  struct Formato {
    const char* formato;
    std::initializer_list<const char*> campos;
  };
  for (const Formato& f : {
           Formato{"###,###,##0.00",
                   {"VALOR_TOTAL",
                    "VALOR_IPI",
                    "VALOR_MERCADORIA",
                    "VALOR_ACRESCIMO",
                    "VALOR_FRETE",
                    "DESPESAS_ACESSORIAS",
                    "DESCONTO_NOTA",
                    "VALOR_ICMS_NFE",
                    "VALOR_IPI_NFE",
                    "VALOR_PIS_NFE",
                    "VALOR_COFINS_NFE",
                    "VALOR_ISS",
                    "VALOR_ICMS_ST",
                    "VALOR_ICMS_ST_RETIDO",
                    "VALOR_IMPOSTO_IMPORTACAO",
                    "VALOR_DIFERENCIAL_ALIQUOTA",
                    "VALOR_DESONERACAO",
                    "BASE_CALCULO_ICMS",
                    "BASE_CALCULO_ICMS_ST",
                    "BASE_CALCULO_IPI",
                    "BASE_CALCULO_PIS",
                    "BASE_CALCULO_COFINS",
                    "BASE_CALCULO_ISS",
                    "BASE_CALCULO_IMPORTACAO",
                    "BASE_DIFERENCIAL_ALIQUOTA"}},
           Formato{",0.0000", {"QUANTIDADE_UND", "ICMS_DIFERIDO"}},
           Formato{"###,###,##0.0000",
                   {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"}},
           Formato{"###,##0.0000000", {"VALOR_UNITARIO"}},
           Formato{",0.0000000", {"VALOR_UNITARIO_ITEM"}},
           Formato{"###,##0.000000", {"CUSTO_MEDIO"}},
           Formato{",0.00",
                   {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM",
                    "VALOR_ORIGINAL_CIAP_BEM"}},
           Formato{",0.000", {"VALOR_BASE_CIAP_BEM"}},
           Formato{"#0.00",
                   {"ALIQUOTA_ICMS_ST", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ICMS_INTERNO",
                    "ALIQUOTA_ISS", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM",
                    "CREDITO_PRESUMIDO_PIS_COFINS", "IMPORT_VALOR_ADICIONAL_RENOV"}},
           Formato{"#0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}},
       })
    for (const char* campo : f.campos)
      if (TField* c = d.FindField(campo)) c->DisplayFormat = f.formato;
  if (TField* caixas = d.FindField("QUANTIDADE_CAIXA")) {
    TField* composicao = d.FindField("POSSUI_COMPOSICAO");
    caixas->DisplayFormat =
        composicao && !d.IsEmpty() && ValorOuZero(composicao->Value()) != 0 ? ",0.00" : ",0";
  }
}

// The selection mark is all that changed: such a post writes nothing.
bool SoSelecao(TDataSet& d) {
  TField* s = d.FieldByName("SELECIONADO");
  return !s->IsNull() && !(s->Value() == s->OldValue());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaItens() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  Q_Item_Entrada->SQL.SetText(kSqlItens);
  Upd_Item_Entrada->InsertSQL.SetText(kSqlInsereItemEntrada);
  Upd_Item_Entrada->ModifySQL.SetText(kSqlAlteraItemEntrada);
  Upd_Item_Entrada->DeleteSQL.SetText(kSqlExcluiItemEntrada);
  Q_Item_Entrada->AfterOpen = [](TDataSet& d) { FormataItens(d); };
  Q_Item_Entrada->AfterInsert = [this](TDataSet& d) { Q_Item_EntradaAfterInsert(d); };
  Q_Item_Entrada->AfterEdit = [this](TDataSet& d) { Q_Item_EntradaAfterEdit(d); };
  Q_Item_Entrada->AfterPost = [this](TDataSet& d) { Q_Item_EntradaAfterPost(d); };
  Q_Item_Entrada->BeforeDelete = [this](TDataSet& d) { Q_Item_EntradaBeforeDelete(d); };
  Q_Item_Entrada->AfterDelete = [this](TDataSet& d) { Q_Item_EntradaAfterDelete(d); };
  Q_Item_Entrada->AfterScroll = [this](TDataSet& d) {
    if (vSelecao) return;
    // The item screen is reused: its supplier-code box shows the current
    // item's code, never the one typed for the item before.
    if (F_Nota_Entrada_Detalhe_Item_Novo)
      F_Nota_Entrada_Detalhe_Item_Novo->Edit1->SetText(Texto(&d, "CODIGO_MATERIAL_FORNECEDOR"));
    ExibeHistoricoOC();
  };

  b_MarcarTodos =
      BotaoPlano(this, Panel7, "b_MarcarTodos", "Selecionar Todos", &Tela::b_MarcarTodosClick);
  b_DesmarcarTodos =
      BotaoPlano(this, Panel7, "b_DesmarcarTodos", "Desmarcar Todos", &Tela::b_DesmarcarTodosClick);
  cbCampoPesq->OnChange = [this](TObject*) {
    edtPesq->SetText("");
    if (edtPesq->CanFocus()) edtPesq->SetFocus();
  };
  edtPesq->OnChange = [this](TObject* s) { edtPesqChange(s); };

  // The menu and the double click press the tab's buttons, so a disabled
  // button keeps them from acting too.
  PopupItens = make<TPopupMenu>(this, "PopupItens");
  AdicionaItem1 = ItemMenu(this, PopupItens, "AdicionaItem1", "Adiciona", "Ins",
                           [this](TObject* s) { b_add_itemClick(s); });
  ModificaItem1 = ItemMenu(this, PopupItens, "ModificaItem1", "Modifica", "Enter",
                           [this](TObject* s) { b_modifica_itemClick(s); });
  ExcluiItem1 = ItemMenu(this, PopupItens, "ExcluiItem1", "Exclui", "Ctrl+Del",
                         [this](TObject* s) { b_exclui_itemClick(s); });
  grd_ItensEntrada->PopupMenu = PopupItens;
  view_ItensEntrada->OnDblClick = [this](TObject* s) { b_modifica_itemClick(s); };
  view_ItensEntrada->DataController.SetDataSource(DS_Item_Entrada);
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"SELECIONADO", ""},
                                      {"CODIGO_MATERIAL", "Código"},
                                      {"CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante"},
                                      {"NOME_MATERIAL", "Material"},
                                      {"ALMOXARIFADO", "Almoxarifado"},
                                      {"QUANTIDADE_UND", "Quantidade"},
                                      {"UNIDADE_ENTRADA", "Unidade"},
                                      {"VALOR_UNITARIO_ITEM", "Unitário"},
                                      {"VALOR_MERCADORIA", "Total"},
                                      {"VALOR_DESCONTO_ITEM", "Descontos"},
                                      {"CUSTO_MEDIO", "Custo Médio"},
                                      {"CODIGO_NATUREZA_OPERACAO", "CFOP"}}) {
    TcxGridDBColumn* c = view_ItensEntrada->CreateColumn(std::string("view_ItensEntrada") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = std::string(campo) == "SELECIONADO";
  }
  // Ticking a row only marks it for deletion: its post skips the item checks
  // and writes nothing.
  TcxGridDBColumn* selecionado = view_ItensEntrada->GetColumnByFieldName("SELECIONADO");
  selecionado->Properties.CheckBox = true;
  selecionado->Properties.OnChange = [this](TObject*) { vSelecao = true; };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(TDataSet& d) {
  TQuery* n = Nota();
  vSelecao = false;
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  Q_Item_Entrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  d.FieldByName("CODIGO_MATERIAL")->ReadOnly = false;

  PreencheNovoItemEntrada(d, nota, categoria, [] {
    TF_Nota_Entrada_Detalhe_Item_Novo* item = F_Nota_Entrada_Detalhe_Item_Novo;
    if (!item) return;
    // A proposed CFOP the note cannot take has been refused with its
    // message: the item form still opens, with the CFOP there to correct.
    try {
      item->DBEdit18Exit(item->DBEdit18);
    } catch (const EAbort&) {
    }
  });

  const double paisEmpresa = ValorOuZero(configuracao_.Valor("CODIGO_PAIS_EMPRESA"));
  if (ValorOuZero(n->FieldByName("CODIGO_PAIS")->Value()) != 55 && paisEmpresa != 5860)
    Define(d, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
  if (ValorOuZero(n->FieldByName("IMPORTACAO")->Value()) == 1) Define(d, "TIPO_DI", Variant(0));

  if (paisEmpresa == 5860) Define(d, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit(TDataSet& d) {
  vSelecao = false;
  TQuery* n = Nota();
  if (ValorOuZero(n->FieldByName("CODIGO_PAIS")->Value()) != 55 &&
      ValorOuZero(configuracao_.Valor("CODIGO_PAIS_EMPRESA")) != 5860 &&
      Texto(&d, "SITUACAO_TRIBUTARIA_IPI").empty())
    Define(d, "SITUACAO_TRIBUTARIA_IPI", Variant("003"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(TDataSet& d) {
  if (vSelecao || SoSelecao(d) || d.FieldByName("CODIGO_MATERIAL")->IsNull() ||
      ValorOuZero(d.FieldByName("VALOR_UNITARIO_ITEM")->Value()) <= 0 ||
      ValorOuZero(d.FieldByName("VALOR_MERCADORIA")->Value()) <= 0)
    return;
  Q_Item_Entrada->ApplyUpdates();
  Q_Item_Entrada->CommitUpdates();
  if (!DBEdit8->Enabled()) configurarCampoDesconto("S", 0, 0);
  AtualizaValorNota();
  Valor_Total(nullptr);

  TQuery* n = Nota();
  const Variant custoDesde = configuracao_.Valor("DATA_SISTEMA_CUSTO_NE");
  const Variant entrada = n->FieldByName("DATA_ENTRADA")->Value();
  DBDateEdit1->SetEnabled(custoDesde.IsNull() || entrada.IsNull() ||
                          !(custoDesde.AsFloat() > entrada.AsFloat()));

  GeraTributacaoItens();
  AtualizaValorNota();
}

void TF_Nota_Entrada_Detalhe_Novo::GeraTributacaoItens() {
  RegeraTributacao(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(TDataSet& d) {
  vSelecao = false;
  const Variant item = d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  ConfirmaExclusaoItemEntrada(d);
  F_Nota_Entrada_Detalhe_Item_Novo->excluirCiapItem(ValorOuZero(item));
  ExcluiDependentesItemEntrada(d);
  if (!DBEdit8->Enabled())
    configurarCampoDesconto("S", -ValorOuZero(d.FieldByName("VALOR_DESCONTO_ITEM")->OldValue()), 0);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterDelete(TDataSet&) {
  if (Q_Item_Entrada->IsEmpty()) {
    TQuery* n = Nota();
    ExcluiTitulosDifal(ValorOuZero(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()),
                       ValorOuZero(n->FieldByName("CODIGO_EMPRESA")->Value()));
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(double SequencialNotaEntrada,
                                                      double CodigoEmpresa) {
  ExcluiTitulosDifalNotaEntrada(Variant(SequencialNotaEntrada), Variant(CodigoEmpresa));
}

int TF_Nota_Entrada_Detalhe_Novo::ContaItensSelecionados() {
  int total = 0;
  const int campo = Q_Item_Entrada->FieldByName("SELECIONADO")->Index();
  for (int linha = 1; linha <= Q_Item_Entrada->RecordCount(); ++linha)
    if (ValorOuZero(Q_Item_Entrada->RowValue(linha, campo)) == 1) ++total;
  return total;
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaTodosItens(int marca) {
  if (Vazio(Q_Item_Entrada)) return;
  const int linha = Q_Item_Entrada->RecNo();
  Q_Item_Entrada->DisableControls();
  try {
    Q_Item_Entrada->First();
    while (!Q_Item_Entrada->Eof()) {
      Q_Item_Entrada->Edit();
      vSelecao = true;
      Q_Item_Entrada->FieldByName("SELECIONADO")->SetValue(Variant(marca));
      Q_Item_Entrada->Post();
      Q_Item_Entrada->Next();
    }
  } catch (...) {
    Q_Item_Entrada->SetRecNo(linha);
    Q_Item_Entrada->EnableControls();
    vSelecao = false;
    throw;
  }
  Q_Item_Entrada->SetRecNo(linha);
  Q_Item_Entrada->EnableControls();
  vSelecao = false;
}

void TF_Nota_Entrada_Detalhe_Novo::b_MarcarTodosClick(TObject*) { MarcaTodosItens(1); }
void TF_Nota_Entrada_Detalhe_Novo::b_DesmarcarTodosClick(TObject*) { MarcaTodosItens(0); }

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(TObject*) {
  if (Vazio(Q_Item_Entrada) || !b_exclui_item->Enabled()) return;
  TQuery* n = Nota();
  if (ValorOuZero(n->FieldByName("IMPORTADA")->Value()) == 1 &&
      ContaItensSelecionados() != Q_Item_Entrada->RecordCount())
    Recusa(
        "Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens individuais quando a Nota Fiscal for importada por XML");
  if (ContaItensSelecionados() == 0) {
    MessageDlg("Não há ítens selecionados!", mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja excluir todos os registros selecionados?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  Q_Item_Entrada->DisableControls();
  try {
    Q_Item_Entrada->First();
    while (!Q_Item_Entrada->Eof()) {
      if (ValorOuZero(Q_Item_Entrada->FieldByName("SELECIONADO")->Value()) == 1) {
        // Each item goes whole, with what hangs on it, or stays whole; the
        // note's automatic tax lines follow the items it has left.
        try {
          NaTransacao(*Q_Item_Entrada->Database(), [this] {
            Q_Item_Entrada->Delete();
            Q_Item_Entrada->ApplyUpdates();
            GeraTributacaoItens();
          });
        } catch (...) {
          Q_Item_Entrada->CancelUpdates();
          throw;
        }
        Q_Item_Entrada->CommitUpdates();
      } else {
        Q_Item_Entrada->Next();
      }
    }
  } catch (...) {
    Q_Item_Entrada->EnableControls();
    throw;
  }
  Q_Item_Entrada->EnableControls();
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeHistoricoOC() {
  if (Vazio(Q_Ordem_Compra_Entregue) || Vazio(Q_Item_Entrada)) {
    b_Historico_OC->Hide();
    return;
  }
  const Variant material = Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->Value();
  auto oc = AbreQuery(kSqlHistoricoOC, {{"CODIGO_MATERIAL", material},
                                        {"SEQUENCIAL_NOTA_ENTRADA",
                                         Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (!oc->IsEmpty() && oc->Fields(0)->Value() == material)
    b_Historico_OC->Show();
  else
    b_Historico_OC->Hide();
}

void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(TObject*) {
  LocalizaItemNotaEntrada(*Q_Item_Entrada, *edtPesq, cbCampoPesq->ItemIndex() == 0,
                          Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

}  // namespace vorta
