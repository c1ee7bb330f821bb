// The purchase orders linked to the note: those the NF-e's items name and
// those the clerk adds, kept as "year/number" so that the links written by
// the save find their orders. They decide each line's warehouse and direct
// application and propose how a direct application is charged.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The order the document names by year and number gives its document
// number.
constexpr const char* kSqlOrdemCompraCompra = R"sql(
SELECT NUMERO_ORDEM
  FROM VORTA_MAT.ORDEM_COMPRA
 WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

constexpr const char* kSqlOrdensDaNota = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlCaixasTransferencia = R"sql(
BEGIN VORTA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA(:P_SEQUENCIAL_NOTA_ENTRADA); END;
)sql";

// A direct order's items say how the material is applied; the warehouse is
// the material's own, when it is one of the company's.
constexpr const char* kSqlOrigemOrdemDireta = R"sql(
SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0
            ELSE NVL(M.APLICACAO_DIRETA, 0) END APLICACAO_DIRETA,
       M.CODIGO_ALMOXARIFADO
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M,
       VORTA_MAT.V_ALMOXARIFADO A
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA
)sql";

// Other orders: the purchase request the item was bought for (type 2 is a
// direct application) and its warehouse, else the material's own.
constexpr const char* kSqlOrigemRequisicao = R"sql(
SELECT NVL(CASE WHEN S.TIPO IS NULL THEN NULL WHEN S.TIPO = 2 THEN 1 ELSE 0 END,
           NVL(M.APLICACAO_DIRETA, 0)) APLICACAO_DIRETA,
       NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.SOLICITACAO_COMPRA S,
       VORTA_MAT.MATERIAL M
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND S.ID_ITEM_COMPRA (+) = I.ID_ITEM_COMPRA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA
)sql";

// Each part of the line's value split by the group's share, in cents.
void PropoeRateio(TMemTable* Linhas, TMemTable* Rateio, TQuery& Grupos) {
  double total = 0;
  for (Grupos.First(); !Grupos.Eof(); Grupos.Next())
    total += ValorOuZero(Grupos.FieldByName("VALOR")->Value());
  if (total == 0) return;
  const std::string material = Trim(Linhas->FieldByName("ProdutoPara")->AsString());
  auto parte = [&](double rateio, const char* campo) {
    return Arredonda(2, rateio * ValorOuZero(Linhas->FieldByName(campo)->Value()));
  };
  auto valor = [&parte](double rateio) {
    return parte(rateio, "ProdutoValor") - parte(rateio, "DescontoItem") +
           parte(rateio, "DespesasAcessorias") + parte(rateio, "ValorFrete");
  };
  // The last share takes what the rounding of the others left, so that the
  // rows add up to the line, as the save checks they must.
  const int64_t inteiro = Centavos(valor(1));
  int64_t distribuido = 0;
  const int grupos = Grupos.RecordCount();
  int grupo = 0;
  for (Grupos.First(); !Grupos.Eof(); Grupos.Next()) {
    const double rateio = ValorOuZero(Grupos.FieldByName("VALOR")->Value()) / total;
    const double objeto = ValorOuZero(Grupos.FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    Rateio->Append();
    Rateio->FieldByName("id_item")->SetValue(Linhas->FieldByName("id_item")->Value());
    Rateio->FieldByName("ProdutoPara")->SetAsString(material);
    Rateio->FieldByName("CodigoAlmoxarifado")
        ->SetValue(Variant(ValorOuZero(Linhas->FieldByName("CodigoAlmoxarifado")->Value())));
    Rateio->FieldByName("CodigoContaContabil")
        ->SetValue(Grupos.FieldByName("CODIGO_EMPENHO")->Value());
    Rateio->FieldByName("ContaContabil")
        ->SetAsString(Grupos.FieldByName("DESCRICAO_EMPENHO")->AsString());
    if (objeto > 0) {
      Rateio->FieldByName("CodigoObjetoCusto")->SetAsString(FloatToStr(objeto));
      Rateio->FieldByName("ObjetoCusto")
          ->SetAsString(Grupos.FieldByName("DESCRICAO_OBJETO")->AsString());
    }
    const int64_t centavos = ++grupo == grupos ? inteiro - distribuido : Centavos(valor(rateio));
    distribuido += centavos;
    Rateio->FieldByName("Valor")->SetValue(Variant(static_cast<double>(centavos) / 100));
    Rateio->Post();
  }
}

}  // namespace

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::temOrdensNoMemo() const {
  for (const std::string& linha : Memo_OrdemCompra->Lines.Items())
    if (!Trim(linha).empty()) return true;
  return false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ListaOrdensNaClausula() {
  ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaOrdemCompraDireta() {
  ListaOrdensNaClausula();
  ordemCompraDireta = OrdemCompraDiretaXML();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::OrigemPelasOrdens() {
  TMemTable* r = RxMemoryData;
  ListaOrdensNaClausula();
  const Variant material(StrToFloatDef(Trim(r->FieldByName("ProdutoPara")->AsString()), -1));
  auto q = ordemCompraDireta == 1
               ? AbreQuery(kSqlOrigemOrdemDireta, {{"CODIGO_MATERIAL", material},
                                                   {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}})
               : AbreQuery(kSqlOrigemRequisicao, {{"CODIGO_MATERIAL", material}});
  if (r->State() == dsBrowse) r->Edit();
  r->FieldByName("CodigoAlmoxarifado")
      ->SetValue(Variant(
          q->IsEmpty() ? 0.0 : ValorOuZero(q->FieldByName("CODIGO_ALMOXARIFADO")->Value())));
  r->FieldByName("AplicacaoDireta")
      ->SetValue(Variant(q->IsEmpty() ? 0 : q->FieldByName("APLICACAO_DIRETA")->AsInteger()));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::distribuiCustoOrdemCompra(
    const std::string& Material) {
  TMemTable* d = RxMDistribuicaoCusto;
  d->SetFilter([material = MaterialComoInteiro(Material)](TDataSet& t) {
    return MaterialComoInteiro(t.FieldByName("ProdutoPara")->AsString()) == material;
  });
  d->SetFiltered(true);
  // A material is proposed once: a second line of it shares the rows.
  if (!d->IsEmpty()) return;
  // A direct order splits its items itself; the others by the requests
  // they were bought for, as the save's proposal does.
  verificaOrdemCompraDireta();
  auto grupos = RateioOrdensCompraXML(StrToFloatDef(Material, -1), ordemCompraDireta == 1);
  PropoeRateio(RxMemoryData, d, *grupos);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoCustoOrdemCompra() {
  TMemTable* d = RxMDistribuicaoCusto;
  d->SetFiltered(false);
  if (!d->IsEmpty() || !temOrdensNoMemo()) return;
  verificaOrdemCompraDireta();
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next()) {
    if (r->FieldByName("AplicacaoDireta")->AsInteger() != 1) continue;
    auto grupos = RateioOrdensCompraXML(
        StrToFloatDef(Trim(r->FieldByName("ProdutoPara")->AsString()), -1), ordemCompraDireta == 1);
    PropoeRateio(r, d, *grupos);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaItensOrdemCompra() {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty() || Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) return;
  const auto volta = r->GetBookmark();
  for (r->First(); !r->Eof(); r->Next()) {
    if (!DerivaMaterialLinha()) continue;
    if (r->FieldByName("AplicacaoDireta")->AsInteger() == 1 && !RxMemoryOrdemCompra->IsEmpty())
      distribuiCustoOrdemCompra(Trim(r->FieldByName("ProdutoPara")->AsString()));
  }
  r->GotoBookmark(volta);
  DescartaDistribuicaoSemLinha();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(TObject*) {
  TDateTime entrada{};
  // The memo lists the orders by their document numbers.
  const std::string escolha = PesquisaOrdensCompraXML(
      CNPJEmitente, TryStrToDate(edt_Data->Text(), entrada) ? Variant(entrada) : Variant(),
      CodigoEmpresa, 2);
  if (escolha.empty()) return;
  Memo_OrdemCompra->Lines.Add(escolha);
  atualizaItensOrdemCompra();
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdem(
    const std::string& AnoNumero) {
  // The year is the first four characters and the number runs from the
  // sixth on, whatever stands between them.
  const std::string texto = Trim(AnoNumero);
  const double ano = StrToFloatDef(Copy(texto, 1, 4), 0);
  const double numero = StrToFloatDef(Trim(Copy(texto, 6, texto.size())), 0);
  auto q = AbreQuery(kSqlOrdemCompraCompra, {{"ANO_ORDEM_COMPRA", Variant(ano)},
                                             {"NUMERO_ORDEM_COMPRA", Variant(numero)}});
  if (q->IsEmpty()) return {};
  return q->FieldByName("NUMERO_ORDEM")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaOrdensCompraXML() {
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  std::vector<std::string> ordens;
  auto acrescenta = [&](const std::string& ordem) {
    if (!ordem.empty() && std::find(ordens.begin(), ordens.end(), ordem) == ordens.end())
      ordens.push_back(ordem);
  };
  const std::vector<std::string> memo = Memo_OrdemCompra->Lines.Items();
  for (const std::string& linha : memo) acrescenta(Trim(linha));
  // An order the document names that the plant does not have is dropped.
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next())
    acrescenta(
        retornaNumeroOrdem(RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString()));
  Memo_OrdemCompra->Lines.Assign(ordens);
  atualizaItensOrdemCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RecebeOrdensETransferencias() {
  const Variant nota(sequencialNota_);
  // The receipt covers every linked order at once: run per order it would
  // receive the note's goods again for each.
  if (AbreQuery(kSqlOrdensDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->Fields(0)->AsInteger() >
      0) {
    TDateTime entrada{};
    TryStrToDate(edt_Data->Text(), entrada);
    AtualizaOrdensEntreguesXML(sequencialNota_, entrada);
  }
  ExecutaSQL(kSqlCaixasTransferencia, {{"P_SEQUENCIAL_NOTA_ENTRADA", nota}});
}

}  // namespace vorta
