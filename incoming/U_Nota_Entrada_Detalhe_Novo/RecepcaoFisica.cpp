// The conference tab's reception details: per material, the note's pieces
// and kilos against what the physical reception counted and the other
// documents that move the same goods, with the tolerance and the
// difference; composite items open into their components on a second
// level. A shortfall in kilos stands out in bold red.
#include <cmath>
#include <string>

#include "frame/ConstroiTela.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The comparison itself lives in the database, one row per material.
constexpr const char* kSqlRecepcaoFisica = R"sql(
SELECT PPL.*, SUBSTR(PPL.CODIGO_MATERIAL||' - '||PPL.DESCRICAO_MATERIAL,1,255) PRODUTO, LPAD(REPLACE(TO_CHAR(NVL(PPL.TOLERANCIA, 0), '990.00'), '.', ',') ||'%', 9, ' ') TOLERANCIA_DESC FROM TABLE(VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA)) PPL ORDER BY PPL.CODIGO_MATERIAL
)sql";

// The components of the note's composite items, each source adding its own
// pair of columns; kilos count only for materials counted in "KG".
constexpr const char* kSqlRecepcaoFisicaDet = R"sql(
SELECT /*PRG #1754*/ SUBSTR(X.CODIGO_MATERIAL || ' - ' || M.NOME, 1, 255) PRODUTO,
       M.NOME DESCRICAO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA UNIDADE, PAI.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL,
       SUM(X.QTDE_NOTA) QTDE_NOTA,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_NOTA ELSE 0 END) PESO_NOTA,
       SUM(X.QTDE_RECEPCAO) QTDE_RECEPCAO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_RECEPCAO ELSE 0 END) PESO_RECEPCAO,
       SUM(X.QTDE_REFATURAMENTO) QTDE_REFATURAMENTO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_REFATURAMENTO ELSE 0 END) PESO_REFATURAMENTO,
       SUM(X.QTDE_COMPLEMENTO) QTDE_COMPLEMENTO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_COMPLEMENTO ELSE 0 END) PESO_COMPLEMENTO,
       SUM(X.QTDE_DEVOLUCAO) QTDE_DEVOLUCAO,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.PESO_DEVOLUCAO ELSE 0 END) PESO_DEVOLUCAO,
       SUM(X.QTDE_AJUSTE_ENTRADA) QTDE_AJUSTE_ENTRADA,
       SUM(X.QTDE_AJUSTE_SAIDA) QTDE_AJUSTE_SAIDA
  FROM (SELECT I.CODIGO_MATERIAL, NVL(I.QUANTIDADE, 0) QTDE_NOTA, NVL(I.QUANTIDADE, 0) PESO_NOTA,
               0 QTDE_RECEPCAO, 0 PESO_RECEPCAO, 0 QTDE_REFATURAMENTO, 0 PESO_REFATURAMENTO,
               0 QTDE_COMPLEMENTO, 0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO,
               0 QTDE_AJUSTE_ENTRADA, 0 QTDE_AJUSTE_SAIDA
          FROM VORTA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
        UNION ALL
        SELECT R.CODIGO_MATERIAL, 0, 0, NVL(R.QUANTIDADE, 0), NVL(R.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_VEN.RECEPCAO_PRODUTO RP,
               VORTA_VEN.ITEM_RECEPCAO_MATERIAL R
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA
           AND RP.SERIE = N.SERIE
           AND R.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 0, 0, NVL(IP.QUANTIDADE, 0), NVL(IP.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_VEN.RECEPCAO_PRODUTO RP,
               VORTA_VEN.ITEM_RECEPCAO_PRODUTO IP, VORTA_VEN.PRODUTO P
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA
           AND RP.SERIE = N.SERIE
           AND RP.ID_ENTIDADE = F.ID_ENTIDADE
           AND IP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 0, 0, 0, 0, NVL(IP.QUANTIDADE, 0), NVL(IP.QUANTIDADE_PESO, 0),
               0, 0, 0, 0, 0, 0
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_PEDIDO_REFATURADO BR,
               VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND NVL(B.REFATURAMENTO, 0) = 1
           AND NVL(B.RECEPCAO_FISICA, 0) = 0
           AND BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND IP.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO
           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 0, 0, NVL(L.QUANTIDADE, 0), NVL(L.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
               VORTA_VEN.ITEM_LOTE_DEVOLUCAO L, VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND L.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM
           AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT I.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, NVL(I.QUANTIDADE, 0), NVL(I.QUANTIDADE, 0),
               0, 0, 0, 0
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA C, VORTA_MAT.ITEM_ENTRADA I
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND C.NOTA_COMPLEMENTO = N.NOTA_ENTRADA
           AND C.SERIE_COMPLEMENTO = N.SERIE
           AND C.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND C.SITUACAO = 'F'
           AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
        UNION ALL
        SELECT D.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, 0, 0, NVL(D.QUANTIDADE, 0), NVL(D.PESO, 0), 0, 0
          FROM VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO E, VORTA_MAT.ITEM_NOTA_DEVOLUCAO D
         WHERE E.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO
        UNION ALL
        SELECT A.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               CASE WHEN NVL(A.TIPO_MOVIMENTO, 'E') <> 'S' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END,
               CASE WHEN A.TIPO_MOVIMENTO = 'S' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END
          FROM VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A
         WHERE A.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA) X,
       (SELECT DISTINCT PP.CODIGO_MATERIAL CODIGO_MATERIAL_PAI, PF.CODIGO_MATERIAL
          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_VEN.PRODUTO PP, VORTA_VEN.COMPOSICAO CO,
               VORTA_VEN.PRODUTO PF
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA
           AND PP.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND CO.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
           AND PF.SEQUENCIAL_PRODUTO = CO.SEQUENCIAL_PRODUTO_FILHO) PAI,
       VORTA_MAT.MATERIAL M
 WHERE PAI.CODIGO_MATERIAL = X.CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = X.CODIGO_MATERIAL
 GROUP BY X.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, PAI.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL
 ORDER BY PAI.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL
)sql";

constexpr const char* kPeso4 = "#,###,###,##0.0000";
constexpr const char* kPeso3 = "#,###,###,##0.000";
constexpr const char* kQtde2 = "#,###,###,##0.00";

void Formata(TDataSet& d, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos)
    if (TField* f = d.FindField(campo)) f->DisplayFormat = formato;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaRecepcaoFisica() {
  Q_DivergenciaRecepcaoFisica->SQL.SetText(kSqlRecepcaoFisica);
  Q_DivergenciaRecepcaoFisica->AfterOpen = [this](TDataSet& d) {
    Q_DivergenciaRecepcaoFisicaAfterOpen(d);
  };
  Q_DivergenciaRecepcaoFisicaDet->SQL.SetText(kSqlRecepcaoFisicaDet);
  Q_DivergenciaRecepcaoFisicaDet->AfterOpen = [this](TDataSet& d) {
    Q_DivergenciaRecepcaoFisicaDetAfterOpen(d);
  };
  DS_DivergenciaRecepcaoFisica = make<TDataSource>(this, "DS_DivergenciaRecepcaoFisica");
  DS_DivergenciaRecepcaoFisica->SetDataSet(Q_DivergenciaRecepcaoFisica);
  DS_DivergenciaRecepcaoFisicaDet = make<TDataSource>(this, "DS_DivergenciaRecepcaoFisicaDet");
  DS_DivergenciaRecepcaoFisicaDet->SetDataSet(Q_DivergenciaRecepcaoFisicaDet);

  TcxGridDBBandedTableView* v = view_RecepcaoFisica;
  v->DataController.SetDataSource(DS_DivergenciaRecepcaoFisica);
  v->DataController.KeyFieldNames = "CODIGO_MATERIAL";
  for (const char* banda :
       {"Produto", "Nota Fiscal", "Recepção", "Refaturamento", "Ajus.Entrada(-)", "Ajus.Saída(+)",
        "NF Saída", "NF Compl.", "NF Dev.", "Diferença"})
    v->Bands.push_back({banda});
  Coluna(v, "CODIGO_MATERIAL", "Código", 0);
  Coluna(v, "PRODUTO", "Produto", 0);
  Coluna(v, "UNIDADE_ENTRADA", "Und", 0);
  Coluna(v, "TOLERANCIA_DESC", "Tolerância", 0);
  struct Par {
    const char *pecas, *peso;
  };
  const Par pares[] = {{"QTDE_NOTA", "PESO_NOTA"},
                       {"QTDE_RECEPCAO", "PESO_RECEPCAO"},
                       {"QTDE_REFATURAMENTO", "PESO_REFATURAMENTO"},
                       {"AJUSTE_ENTRADA_PC", "AJUSTE_ENTRADA"},
                       {"AJUSTE_SAIDA_PC", "AJUSTE_SAIDA"},
                       {"QUANTIDADE_SAIDA", "PESO_SAIDA"},
                       {"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO"},
                       {"QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"},
                       {"DIFERENCA_QTDE", "DIFERENCA_PESO"}};
  int banda = 1;
  for (const Par& p : pares) {
    // The adjustment bands show kilos first.
    const bool ajuste = banda == 4 || banda == 5;
    if (ajuste) Coluna(v, p.peso, "Kg", banda);
    Coluna(v, p.pecas, "Pç", banda);
    if (!ajuste) Coluna(v, p.peso, "Kg", banda);
    ++banda;
  }
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, int linha, TcxGridDBColumn* coluna,
                               TcxCellStyle& estilo, bool& feito) {
    RecepcaoFisicaDBDifPesoCustomDrawCell(linha, coluna, estilo, feito);
  };
  v->OnFocusedRecordChanged = [this](TObject*) { itemRecepcaoSelect = false; };

  TcxGridDBTableView* det = view_RecepcaoFisicaDet;
  det->DataController.SetDataSource(DS_DivergenciaRecepcaoFisicaDet);
  Coluna(det, "PRODUTO", "Produto");
  Coluna(det, "DESCRICAO_MATERIAL", "Descrição");
  Coluna(det, "UNIDADE", "Und");
  for (const Par& p :
       {Par{"QTDE_NOTA", "PESO_NOTA"}, Par{"QTDE_RECEPCAO", "PESO_RECEPCAO"},
        Par{"QTDE_REFATURAMENTO", "PESO_REFATURAMENTO"},
        Par{"QTDE_COMPLEMENTO", "PESO_COMPLEMENTO"}, Par{"QTDE_DEVOLUCAO", "PESO_DEVOLUCAO"}}) {
    Coluna(det, p.pecas, "Pç");
    Coluna(det, p.peso, "Peso");
  }
  Coluna(det, "QTDE_AJUSTE_ENTRADA", "Qtde");
  Coluna(det, "QTDE_AJUSTE_SAIDA", "Qtde");
  grd_RecepcaoFisica->AddLevel(det);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet& d) {
  Formata(d,
          {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO",
           "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"},
          kPeso4);
  Formata(d, {"PESO_SAIDA"}, kPeso3);
  Formata(d,
          {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO",
           "QTDE_NF_COMPLEMENTO", "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC",
           "AJUSTE_ENTRADA_PC"},
          kQtde2);
  view_RecepcaoFisica->ApplyBestFit();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet& d) {
  Formata(d,
          {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO",
           "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"},
          kPeso3);
  Formata(d, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"}, kQtde2);
  Formata(d, {"QTDE_REFATURAMENTO"}, "#,###,###,##0");
}

void TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPesoCustomDrawCell(int linha,
                                                                         TcxGridDBColumn* coluna,
                                                                         TcxCellStyle& estilo,
                                                                         bool&) {
  TcxGridDBBandedTableView* v = view_RecepcaoFisica;
  if (!coluna || coluna->DataBinding.FieldName != "DIFERENCA_PESO") return;
  // The figure as a whole number, as the clerk reads it: a fraction below
  // one kilo is no shortfall.
  const Variant valor = v->CellValue(linha, coluna);
  const double mostrado = valor.IsNull() ? 0 : valor.AsFloat();
  const bool negativo = std::nearbyint(mostrado) < 0;
  estilo.Bold = negativo;
  estilo.TextColor = negativo ? clRed : clBlack;
  if (linha == v->FocusedRowIndex() && !itemRecepcaoSelect) {
    estilo.Color = static_cast<TColor>(0x6A240A);
    estilo.TextColor = clWhite;
    estilo.Bold = false;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraBandasRecepcao(bool boletim) {
  TcxGridDBBandedTableView* v = view_RecepcaoFisica;
  auto banda = [v](const std::string& titulo) -> TcxGridBand* {
    for (TcxGridBand& b : v->Bands)
      if (b.Caption == titulo) return &b;
    return nullptr;
  };
  auto mostra = [v](std::initializer_list<const char*> campos, bool visivel) {
    for (const char* campo : campos)
      if (TcxGridDBColumn* c = v->GetColumnByFieldName(campo)) c->Visible = visivel;
  };
  if (TcxGridBand* b = banda("NF Saída")) b->Visible = boletim;
  if (TcxGridBand* b = banda("NF Compl.")) b->Visible = !boletim;
  if (TcxGridBand* b = banda("NF Dev.")) b->Visible = !boletim;
  mostra({"QUANTIDADE_SAIDA", "PESO_SAIDA"}, boletim);
  mostra({"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"},
         !boletim);
  TcxGridDBColumn* produto = v->GetColumnByFieldName("PRODUTO");
  TcxGridDBColumn* tolerancia = v->GetColumnByFieldName("TOLERANCIA_DESC");
  if (!produto || !tolerancia) return;
  if (boletim) {
    // The tolerance leaves the product band and lends it its width.
    produto->Width = v_larguracoluna + tolerancia->Width;
    tolerancia->Position.BandIndex = -1;
    tolerancia->Visible = false;
  } else {
    produto->Width = v_larguracoluna;
    tolerancia->Position.BandIndex = 0;
    tolerancia->Visible = true;
  }
}

}  // namespace vorta
