/*
 * Builds a read-only window with one purchase order item on top and a grid of the incoming notes
 * of that order below. The item part is bound to a query handed in by the caller, so it shows
 * whichever row that query is on. The notes come from a query owned by the window, which stays
 * closed until AbreNotas gives it the order and the material. The two parts are not linked: a
 * caller that moves to another item has to call AbreNotas again.
 */
#include "incoming/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

// The constructor does not set this pointer; the destructor clears it when it refers to the window
// being destroyed.
TF_Nota_Entrada_Detalhe_OC_Novo* F_Nota_Entrada_Detalhe_OC_Novo = nullptr;

namespace {

// A note whose divergences were written off counts as closed.
constexpr const char* kSqlNotasDaOrdem = R"sql(
SELECT /*PRG #1754*/ NVL(ME.CODIGO, MC.CODIGO) MODELO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
       N.DATA_EMISSAO, N.DATA_ENTRADA,
       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'
            ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA',
                        'D', 'DIVERGÊNCIAS', 'V', 'ADVERTÊNCIAS', 'FECHADA') END SITUACAO,
       N.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, IC.QUANTIDADE, M.CODIGO_UNIDADE_MEDIDA UNIDADE, IC.VALOR_UNITARIO,
       IC.VALOR_TOTAL
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_COMPRA IC,
       VORTA_MAT.MATERIAL M, VORTA_MAT.FORNECEDOR F, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C,
       VORTA_FIS.MODELO_DOCUMENTO_EFD ME, VORTA_FIS.MODELO_DOCUMENTO_EFD MC
 WHERE E.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND E.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
   AND N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_ENTRADA I
                WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                  AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL)
   AND IC.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND IC.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL (+) = IC.CODIGO_MATERIAL
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND ME.ID_MODELO_DOCUMENTO_EFD (+) = N.ID_MODELO_DOCUMENTO_EFD
   AND MC.ID_MODELO_DOCUMENTO_EFD (+) = C.ID_MODELO_DOCUMENTO_EFD
 ORDER BY N.NOTA_ENTRADA DESC
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner, TQuery* itens)
    : TF_DetailGrid5(owner) {
  Caption = "Histórico OC";
  // Nothing here is saved: no button, menu item or shortcut offers to.
  B_Novo->Hide();
  B_Grava->Hide();
  for (TMenuItem* item : {Novo1, Grava1}) {
    item->Visible = false;
    item->Enabled = false;
  }
  lbMaterial = Rotulo(this, "lbMaterial", this, "");
  // The query still belongs to the caller and must stay alive as long as the window does, since
  // the item fields below read from it.
  DS_ItensOrdemCompra = FonteDe(this, "DS_ItensOrdemCompra", itens);
  pnlItem = Painel(this, "pnlItem", this, alTop);
  struct Campo {
    // Points at the member that is to receive the control, so one loop can both create the fields
    // and fill the members.
    TDBEdit** edit;
    const char* nome;
    const char* campo;
    const char* titulo;
  };
  for (const Campo& c :
       {Campo{&edtOrdemCompra, "edtOrdemCompra", "ANO_NUMERO_ORDEM_COMPRA", "Ordem Compra"},
        Campo{&edtValorUnitario, "edtValorUnitario", "VALOR_UNITARIO", "Valor Unitário"},
        Campo{&edtFrete, "edtFrete", "FRETE", "Frete"},
        Campo{&edtImpostos, "edtImpostos", "VALOR_IMPOSTOS", "Impostos"},
        Campo{&edtAcrescimos, "edtAcrescimos", "ACRESCIMO_VALOR", "Acréscimos"},
        Campo{&edtDescontos, "edtDescontos", "DESCONTO_VALOR", "Descontos"},
        Campo{&edtValorTotal, "edtValorTotal", "VALOR_TOTAL", "Valor Total"},
        Campo{&edtQuantidade, "edtQuantidade", "QUANTIDADE", "Quantidade"},
        Campo{&edtRecebida, "edtRecebida", "QUANTIDADE_RECEBIDA", "Recebida"},
        Campo{&edtSaldo, "edtSaldo", "QUANTIDADE_SALDO", "Saldo"}}) {
    // Skipping three characters drops the "edt" prefix: "edtFrete" gives the label name "lbFrete".
    // Each nome in the table must therefore begin with a three-letter prefix.
    Rotulo(this, std::string("lb") + (c.nome + 3), pnlItem, c.titulo);
    *c.edit = TextoDB(this, c.nome, pnlItem, DS_ItensOrdemCompra, c.campo);
  }
  gbNotas = Grupo(this, "gbNotas", this, " Notas de Entrada ");
  Q_NotasEntrada = QueryDaTela(this, "Q_NotasEntrada", kSqlNotasDaOrdem);
  DS_NotasEntrada = FonteDe(this, "DS_NotasEntrada", Q_NotasEntrada);
  // Two results come back from this call: the view as return value and the grid through the
  // pointer to grd_Notas.
  view_Notas = Grade(this, "grd_Notas", gbNotas, DS_NotasEntrada, &grd_Notas, "view_Notas");
  // The first name of each pair must match a column of kSqlNotasDaOrdem. SITUACAO arrives there
  // already as a word, and a status the DECODE does not list, null included, reads 'FECHADA'.
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"MODELO", "Modelo"},
                                      {"ESPECIE", "Espécie"},
                                      {"SERIE", "Série"},
                                      {"NOTA_ENTRADA", "Nota"},
                                      {"DATA_EMISSAO", "Emissão"},
                                      {"DATA_ENTRADA", "Entrada"},
                                      {"SITUACAO", "Situação"},
                                      {"CODIGO_FORNECEDOR", "Fornecedor"},
                                      {"RAZAO_SOCIAL", "Razão Social"},
                                      {"QUANTIDADE", "Quantidade"},
                                      {"UNIDADE", "Und"},
                                      {"VALOR_UNITARIO", "Valor Unitário"},
                                      {"VALOR_TOTAL", "Valor Total"}})
    Coluna(view_Notas, campo, titulo);
}

TF_Nota_Entrada_Detalhe_OC_Novo::~TF_Nota_Entrada_Detalhe_OC_Novo() {
  // The comparison matters if a second window exists: destroying one must not clear a pointer to
  // the other.
  if (F_Nota_Entrada_Detalhe_OC_Novo == this) F_Nota_Entrada_Detalhe_OC_Novo = nullptr;
}

// Shows the notes for one order and material. Quantity, unit price and total come from the order's
// item and not from the note, so an order item of 100 delivered by two notes shows 100 on both
// rows.
void TF_Nota_Entrada_Detalhe_OC_Novo::AbreNotas(const Variant& ano, const Variant& numero,
                                                const Variant& material) {
  // Closed first so that the three parameters can be replaced and the query run anew, which lets
  // the method be called repeatedly.
  Q_NotasEntrada->Close();
  Q_NotasEntrada->ParamByName("ANO_ORDEM_COMPRA").SetValue(ano);
  Q_NotasEntrada->ParamByName("NUMERO_ORDEM_COMPRA").SetValue(numero);
  Q_NotasEntrada->ParamByName("CODIGO_MATERIAL").SetValue(material);
  Q_NotasEntrada->Open();
}

}  // namespace vorta
