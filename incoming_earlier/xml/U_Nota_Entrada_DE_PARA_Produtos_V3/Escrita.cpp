// The note written from the checked lines, inside the save's transaction:
// its header, one item per material and remittance note with its taxes,
// what the lines teach, the cost rows, the orders it delivers, its titles
// and the documents it refers to.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "incoming/DocumentosRelacionadosXML.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/TitulosImportacaoXML.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Read by position in GravaItens: IPI first, ICMS second. Changing the column order would swap the
// two credits.
constexpr const char* kSqlCreditosCategoriaV3 = R"sql(
Select /*PRG #1754*/ credita_ipi, credita_icms from vorta_mat.categoria_nota_entrada
 where sequencial_categoria_entrada = :sequencial
)sql";

constexpr const char* kSqlTipoIpiV3 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI
)sql";

// GravaItens reads the first two columns by position, the type and the ST switch, so new columns
// belong at the end.
constexpr const char* kSqlTipoIcmsV3 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// The second column marks situations that are of the taxed type but carry a zero rate; GravaItens
// treats those as not taxed.
constexpr const char* kSqlTipoPisCofinsV3 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS
)sql";

// The CFOP's credit type and base, when it has any, and the material's
// IPI-in-ICMS-base switch are read by the statement itself.
constexpr const char* kSqlInsereItemNotaV3 = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
   APLICACAO_DIRETA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO, UNIDADE_ENTRADA,
   QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, VALOR_UNITARIO_ITEM,
   VALOR_DESCONTO_ITEM, DESCONTO_NOTA, DESPESAS_ACESSORIAS, VALOR_FRETE, QUANTIDADE_CAIXA,
   SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,
   SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS,
   SITUACAO_TRIBUTARIA_COFINS, CREDITA_ICMS, CREDITA_IPI, CREDITA_ICMS_ST, CREDITA_PIS,
   CREDITA_COFINS, IPI, VALOR_IPI_NFE, VALOR_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, ICMS,
   ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, REDUCAO_ICMS, ALIQUOTA_REDUCAO_ICMS_ST, BASE_CALCULO_ICMS,
   BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, ALIQUOTA_PIS, ALIQUOTA_PERCENTUAL_PIS,
   VALOR_PIS_NFE, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, BASE_CALCULO_PIS,
   BASE_CALCULO_COFINS, FORMATO_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO,
   ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO,
   CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, DESTACA_IPI_BASE_CALCULO_ICMS,
   LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE,
   LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO,
   VALOR_DESCONTO, VALOR_ACRESCIMO, PERCENTUAL_DESCONTO_ITEM, ACRESCIMO_NOTA,
   CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS,
   TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM,
   DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF)
SELECT :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,
       :APLICACAO_DIRETA, :CODIGO_UNIDADE_MEDIDA, :QUANTIDADE, :QUANTIDADE_CONVERSAO,
       :UNIDADE_ENTRADA, :QUANTIDADE_UND, :VALOR_MERCADORIA,
       CASE WHEN :VALOR_IPI > 0 AND :VALOR_TOTAL = :VALOR_MERCADORIA
            THEN :VALOR_TOTAL + :VALOR_IPI ELSE :VALOR_TOTAL END,
       :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM, :VALOR_DESCONTO_ITEM, 0, :DESPESAS_ACESSORIAS,
       :VALOR_FRETE, :QUANTIDADE_CAIXA, DECODE(:SEQUENCIAL_NOTA_SAIDA, 0, NULL, :SEQUENCIAL_NOTA_SAIDA),
       :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA, :CODIGO_SITUACAO_TRIBUTARIA,
       :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_PIS, :CREDITA_ICMS,
       :CREDITA_IPI, 0, 0, 0, :IPI, :VALOR_IPI_NFE, :VALOR_IPI, :ALIQUOTA_IPI_NFE,
       :BASE_CALCULO_IPI, :ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :REDUCAO_ICMS, :REDUCAO_ICMS,
       :BASE_CALCULO_ICMS, :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :ALIQUOTA_PIS,
       :ALIQUOTA_PIS, :VALOR_PIS_NFE, :ALIQUOTA_COFINS, :ALIQUOTA_COFINS, :VALOR_COFINS_NFE,
       :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, :FORMATO_ICMS_ST_RETIDO,
       :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO, :ALIQUOTA_RED_ICMS_ST_RETIDO,
       :VALOR_ICMS_ST_RETIDO,
       (SELECT MIN(T.CODIGO_TIPO_CREDITO)
          FROM VORTA_MAT.NATUREZA_OPERACAO N, VORTA_FIS.TIPO_CREDITO_CFOP T,
               VORTA_FIS.TIPO_CREDITO_PIS_COFINS TP
         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
           AND T.CODIGO_NATUREZA_OPERACAO (+) = N.CODIGO_NATUREZA_OPERACAO
           AND TP.CODIGO_CREDITO (+) = T.CODIGO_TIPO_CREDITO),
       (SELECT MIN(B.CODIGO_BASE_CREDITO)
          FROM VORTA_MAT.NATUREZA_OPERACAO N, VORTA_FIS.BASE_CREDITO_CFOP B,
               VORTA_FIS.BASE_CREDITO_PIS_COFINS BP
         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
           AND B.CODIGO_NATUREZA_OPERACAO (+) = N.CODIGO_NATUREZA_OPERACAO
           AND BP.CODIGO_CREDITO (+) = B.CODIGO_BASE_CREDITO),
       (SELECT M.DESTACA_IPI_BASE_CALCULO_ICMS FROM VORTA_MAT.V_MATERIAL M
         WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL),
       1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM DUAL
)sql";

using Parametros = std::vector<std::pair<std::string, Variant>>;

// Turns the target code into a number, so that codes differing only in leading zeros fall into the
// same item. Blank gives 0.
double Material(const std::string& Para) { return StrToFloatDef(Trim(Para), 0); }

// Makes an empty text a null for the database. A zero is a value and is kept.
Variant NuloSeVazio(const Variant& v) { return v.IsNull() || v.AsString().empty() ? Variant() : v; }

}  // namespace

// The order carries data: the header sets the note's sequence that the later steps write with, and
// the items leave the last warehouse that the cost rows fall back on. A refusal in any step leaves
// by exception with earlier rows already inserted, so the caller must roll the transaction back.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaNota(const std::vector<Linha>& linhas) {
  GravaCabecalho();
  verificaOrdemCompraDireta();
  AprendeCodigosFornecedorXML(linhas, codFornec);
  GravaItens(linhas);
  // The items' tax lines are written with them: a note is never committed
  // without them.
  RegeraTributacaoNotaEntrada(Variant(SequencialNotaGravada));
  GravaDistribuicaoOrdensETitulos();
  GravaDocumentosRelacionados(SequencialNotaGravada);
}

// Draws the note's sequence, gathers what the document and the category say, and inserts the
// header. Fields not set here are supplied by ParametrosNotaXMLAnterior, which receives the whole
// form.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaCabecalho() {
  const bool cte = TipoDocumento == "CTe";
  const double nota = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
  // Kept on the form because the items, the cost rows, the titles and the related documents take
  // the note's key from here.
  SequencialNotaGravada = nota;
  const Variant modelo = ModeloDocumentoXML(Especie);
  Variant ligacao, tensao;
  // Connection type and tension group are looked up only for species 06, 28 and 29, and only when
  // the species has a model. For the others both stay null.
  if (!modelo.IsNull() && (Especie == "06" || Especie == "28" || Especie == "29")) {
    TQuery* p = Q_ParametrosMateriais;
    // The parameter query is opened once and reused on later saves, still holding the company it
    // was opened with.
    if (!p->Active()) {
      p->ParamByName("codigo_empresa").SetValue(Dados->codEmpresa);
      p->Open();
    }
    if (!p->IsEmpty()) {
      ligacao = NuloSeVazio(p->FieldByName("CODIGO_TIPO_LIGACAO")->Value());
      tensao = NuloSeVazio(p->FieldByName("CODIGO_GRUPO_TENSAO")->Value());
    }
  }
  const bool servico = vCategoriaServico != 0;
  CabecalhoXMLAnterior c;
  c.Sequencial = nota;
  c.Empresa = Dados->codEmpresa;
  c.Categoria = SeqCategoriaEntrada;
  c.Modelo = modelo;
  c.Ligacao = ligacao;
  c.Tensao = tensao;
  c.Devolucao = DaCategoria("DEVOLUCAO");
  c.Cliente = codCliente_;
  // A service category moves the total from products to services. With products of 500.00, an NF-e
  // of a service category gets 0 for products and 500.00 for services; a CT-e takes its own
  // service value instead.
  c.TotalProdutos = servico ? 0.0 : ValorTextoXML(TotalProdutos);
  c.ValorServico = servico ? ValorTextoXML(cte ? valorServico : TotalProdutos) : 0.0;
  InsereNotaXMLAnterior(ParametrosNotaXMLAnterior(*this, c));
}

// Works in two passes: the lines are first grouped into items in memory, then each item is checked
// and inserted. Equal material and remittance note must already stand together in linhas, because
// only neighbours are joined; separated lines would become separate items.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaItens(const std::vector<Linha>& linhas) {
  const bool cte = TipoDocumento == "CTe";
  const bool remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
  const bool complemento = DaCategoria("NOTA_COMPLEMENTO");
  // A run of one material and one remittance note is one item. The marked
  // lines sort last of their material, so the last of them gives the
  // item's quantity.
  std::vector<ItemAgrupadoMapeamentoXML> itens;
  // The index moves on by whole groups. The first line always matches itself, so fim ends at least
  // one past i, the group is never empty and the loop advances.
  for (std::size_t i = 0; i < linhas.size();) {
    const Linha& primeira = linhas[i];
    std::size_t fim = i;
    while (fim < linhas.size() &&
           Material(linhas[fim].S("ProdutoPara")) == Material(primeira.S("ProdutoPara")) &&
           linhas[fim].S("SequencialNotaSaida") == primeira.S("SequencialNotaSaida"))
      ++fim;
    // Tests only the first line of the group, and lets through complement notes and lines marked
    // for grouping. As this is the first pass, a refusal comes before any item is inserted or any
    // conversion learned.
    if (!complemento && !primeira.Agrupar() && primeira.D("QuantidadeConvertida") == 0) {
      Application().MessageBox(
          "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário "
          "que a quantidade esteja preenchida! Por Favor Verifique os itens!",
          "Informação", MB_OK | MB_ICONINFORMATION);
      Abort();
    }
    ItemAgrupadoMapeamentoXML item;
    item.Primeira = primeira;
    item.Ultima = linhas[fim - 1];
    auto& c = item.Campos;
    // These fields are not added up: the group's first line speaks for the item.
    for (const char* k : {"id_item", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra",
                          "AplicacaoDireta", "QtdeCxPc", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      c[k] = primeira.V(k);
    c["ProdutoPara"] = Variant(Material(primeira.S("ProdutoPara")));
    // Unless returns of remittance notes are recorded, the item gets 0, which the insert turns
    // into NULL. The lines were still grouped by remittance note.
    c["SequencialNotaSaida"] = remessa ? primeira.V("SequencialNotaSaida") : Variant(0);
    // The rates are one line's: a CT-e's first, an NF-e's last. The
    // retained ST rate goes with them: added up over the lines it would be
    // no rate at all.
    const Linha& taxas = cte ? primeira : item.Ultima;
    for (const char* k : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms",
                          "AliquotaIcmsST", "ALIQUOTA_ICMS_ST_RETIDO"})
      c[k] = Variant(taxas.D(k));
    // Taken from the last line for a CT-e too, unlike the rates above.
    c["ReducaoIcms"] = Variant(item.Ultima.D("ReducaoIcms"));
    double quantidade = 0, convertida = 0;
    Variant formato;
    for (std::size_t j = i; j < fim; ++j) {
      const Linha& l = linhas[j];
      // A marked line replaces the quantities gathered so far, while an unmarked one adds to them.
      // Unmarked quantities 10 and 5 followed by a marked 2 run 10, 15, 2, so the item has
      // quantity 2. The money amounts below are summed over all three lines.
      if (l.Agrupar()) {
        quantidade = l.D("ProdutoQtde");
        convertida = l.D("QuantidadeConvertida");
        // A marked line changes the warehouse and the units only where it has them. Its CFOP and
        // tax situations are not taken over; those come from the last unmarked line.
        if (l.D("CodigoAlmoxarifado") > 0) c["CodigoAlmoxarifado"] = l.V("CodigoAlmoxarifado");
        for (const char* k : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
          if (!l.S(k).empty()) c[k] = l.V(k);
      } else {
        quantidade += l.D("ProdutoQtde");
        convertida += l.D("QuantidadeConvertida");
        for (const char* k : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial",
                              "UnidadeEstoque", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
          c[k] = l.V(k);
      }
      // Each line's freight is part of the item's cost, as its other
      // amounts are.
      for (const char* k :
           {"ProdutoValor", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI",
            "BaseCalculoPIS", "BaseCalculoCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem",
            "DespesasAcessorias", "ValorFrete", "BASE_CALCULO_ICMS_ST_RETIDO",
            "VALOR_ICMS_ST_RETIDO", "ValorPIS", "ValorCofins"})
        item.Soma(k, l.D(k));
      // Overwritten at each line, so the last line's format remains.
      formato = l.V("FORMATO_ICMS_ST_RETIDO");
    }
    // Left with the last item's warehouse when the loop ends; GravaDistribuicaoOrdensETitulos uses
    // it for cost rows that have none.
    ultimoAlmoxarifado_ = item.D("CodigoAlmoxarifado");
    c["ProdutoQtde"] = Variant(quantidade);
    c["QuantidadeConvertida"] = Variant(convertida);
    // A positive ST amount sets the format to 1, whatever the lines say; otherwise the last line's
    // format is used, or null when it is empty.
    c["FORMATO_ICMS_ST_RETIDO"] = item.D("ValorIcmsST") > 0 ? Variant(1) : NuloSeVazio(formato);
    // When the document gives a rate but no amount, the amount is worked out: rate 1.65 on base
    // 200.00 gives 3.30. An amount that is present is not recalculated. Cofins follows the same
    // rule below.
    if (item.D("ValorPIS") == 0 && item.D("AliquotaPis") > 0)
      c["ValorPIS"] = Variant(item.D("AliquotaPis") * item.D("BaseCalculoPIS") / 100);
    if (item.D("ValorCofins") == 0 && item.D("AliquotaCofins") > 0)
      c["ValorCofins"] = Variant(item.D("AliquotaCofins") * item.D("BaseCalculoCofins") / 100);
    // The price per unit of the document, from its own quantity: 120.00 for 10 gives 12.00. A zero
    // quantity, possible on a complement note, gives 0 instead of a division by zero.
    c["ProdutoUnitario"] = Variant(quantidade > 0 ? item.D("ProdutoValor") / quantidade : 0.0);
    itens.push_back(std::move(item));
    i = fim;
  }

  AprendeConversoesEDeParaXML(linhas,
                              Variant(StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0)));

  auto creditos = AbreQuery(kSqlCreditosCategoriaV3, {{"SEQUENCIAL", SeqCategoriaEntrada}});
  // A category that is not found gives no credit of either tax.
  const Variant creditaIpi = creditos->IsEmpty() ? Variant(0) : creditos->Fields(0)->Value();
  const Variant creditaIcms = creditos->IsEmpty() ? Variant(0) : creditos->Fields(1)->Value();
  const double totalNota = ValorTextoXML(ValorTotal);
  for (ItemAgrupadoMapeamentoXML& item : itens) {
    const double material = item.D("ProdutoPara");
    const double sequencial = ProximoSequencial("VORTA_MAT.SQ_ITEM_ENTRADA");
    // Runs item by item, so earlier items of the note may already be inserted when a warehouse is
    // refused; undoing them is left to the save's transaction.
    if (!AlmoxarifadoPermitido(item.D("CodigoAlmoxarifado"), material)) Abort();
    const std::string unidade = item.S("UnidadeMaterial");
    validaUnidadeMedida(unidade);
    // The base of an NF-e item the document left without one: its value
    // net of discount with its expenses and freight, each part in cents.
    const double calculada =
        Arredonda(2, item.D("ProdutoValor")) - Arredonda(2, item.D("DescontoItem")) +
        Arredonda(2, item.D("DespesasAcessorias")) + Arredonda(2, item.D("ValorFrete"));
    // Fills in only a base that is zero and stores it in the item. A value of 100.00, discount
    // 10.00, expenses 5.00 and freight 3.00 give 98.00. A CT-e does not come through here: it uses
    // the note's total for IPI and ICMS and its own bases for PIS and Cofins.
    auto base = [&](const char* campo) {
      if (item.D(campo) == 0) item.Campos[campo] = Variant(calculada);
      return item.D(campo);
    };

    auto ipi = AbreQuery(
        kSqlTipoIpiV3, {{"CODIGO_SITUACAO_IPI", Variant(SituacaoTresDigitos(item.S("IpiPara")))}});
    // A situation missing from its table counts as taxed, so the document's rate and amount are
    // kept. The same goes for ICMS and PIS/Cofins below; substitution, in contrast, needs a row
    // that says so.
    const bool ipiTributado = ipi->IsEmpty() || ipi->Fields(0)->AsInteger() == 1;
    auto icms = AbreQuery(kSqlTipoIcmsV3, {{"CODIGO_SITUACAO_TRIBUTARIA",
                                            Variant(SituacaoTresDigitos(item.S("IcmsPara")))}});
    const bool icmsTributado = icms->IsEmpty() || icms->Fields(0)->AsInteger() == 1;
    const bool substituicao = !icms->IsEmpty() && icms->Fields(1)->AsInteger() == 1;
    auto pis = AbreQuery(kSqlTipoPisCofinsV3,
                         {{"CODIGO_SITUACAO_PIS_COFINS", Variant(item.S("CofinsPara"))}});
    const bool pisTributado =
        pis->IsEmpty() || (pis->Fields(0)->AsInteger() == 1 && pis->Fields(1)->AsInteger() != 1);
    // One such item is enough for the whole note, and nothing here switches the flag off again.
    // atualizaDadosCustoMedioUnitario reads it afterwards and returns at once when it is off.
    if (ipiTributado || icmsTributado || substituicao || pisTributado) geraCustoMedio = true;

    const double valor = item.D("ProdutoValor");
    const double mercadoria = valor - item.D("DescontoItem");
    const double convertida = item.D("QuantidadeConvertida");
    // Sets rates and amounts of an untaxed situation to zero. The IPI amount and the ICMS, PIS and
    // Cofins bases do not pass through it and are written even for untaxed items.
    auto se = [](bool tributado, double v) { return Variant(tributado ? v : 0.0); };
    // VALOR_UNITARIO is per converted unit and VALOR_UNITARIO_ITEM per document unit: 120.00 for
    // 10 boxes converted to 120 pieces gives 1.00 and 12.00. VALOR_TOTAL is passed equal to
    // VALOR_MERCADORIA, so the statement's CASE adds any positive IPI: 90.00 with IPI of 9.00 is
    // stored as a total of 99.00. Passing a total that already includes the IPI would switch that
    // addition off.
    const Parametros p = {
        {"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)},
        {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNotaGravada)},
        {"CODIGO_MATERIAL", Variant(material)},
        {"CODIGO_ALMOXARIFADO", Variant(item.D("CodigoAlmoxarifado"))},
        {"APLICACAO_DIRETA", Variant(item.D("AplicacaoDireta"))},
        {"CODIGO_UNIDADE_MEDIDA", Variant(unidade)},
        {"QUANTIDADE", Variant(convertida)},
        {"QUANTIDADE_CONVERSAO", Variant(item.D("ProdutoQtde"))},
        {"UNIDADE_ENTRADA", Variant(item.S("UnidadeEstoque"))},
        {"QUANTIDADE_UND",
         Variant(retornaQtd(material, item.D("ProdutoQtde"), convertida, unidade))},
        {"VALOR_MERCADORIA", Variant(mercadoria)},
        {"VALOR_TOTAL", Variant(mercadoria)},
        {"VALOR_UNITARIO", Variant(convertida > 0 ? valor / convertida : valor)},
        {"VALOR_UNITARIO_ITEM", Variant(item.D("ProdutoUnitario"))},
        {"VALOR_DESCONTO_ITEM", Variant(item.D("DescontoItem"))},
        {"DESPESAS_ACESSORIAS", Variant(item.D("DespesasAcessorias"))},
        {"VALOR_FRETE", Variant(item.D("ValorFrete"))},
        {"QUANTIDADE_CAIXA", Variant(item.D("QtdeCxPc"))},
        {"SEQUENCIAL_NOTA_SAIDA", Variant(item.D("SequencialNotaSaida"))},
        {"CODIGO_NATUREZA_OPERACAO", Variant(item.S("CfopPara"))},
        {"CODIGO_SITUACAO_TRIBUTARIA", Variant(item.S("IcmsPara"))},
        {"SITUACAO_TRIBUTARIA_IPI", Variant(item.S("IpiPara"))},
        {"SITUACAO_TRIBUTARIA_PIS", Variant(item.S("CofinsPara"))},
        {"CREDITA_ICMS", creditaIcms},
        {"CREDITA_IPI", creditaIpi},
        {"IPI", Variant(item.D("AliquotaIPI"))},
        {"VALOR_IPI_NFE", Variant(item.D("ValorIPI"))},
        {"VALOR_IPI", Variant(item.D("ValorIPI"))},
        {"ALIQUOTA_IPI_NFE", se(ipiTributado, item.D("AliquotaIPI"))},
        {"BASE_CALCULO_IPI", se(ipiTributado, cte ? totalNota : base("BaseCalculoIPI"))},
        {"ICMS", se(icmsTributado, item.D("AliquotaIcms"))},
        {"ALIQUOTA_ICMS_NFE", se(icmsTributado, item.D("AliquotaIcms"))},
        {"VALOR_ICMS_NFE", se(icmsTributado, item.D("ValorIcms"))},
        {"REDUCAO_ICMS", Variant(item.D("ReducaoIcms"))},
        {"BASE_CALCULO_ICMS", Variant(cte ? totalNota : base("BaseCalculoIcms"))},
        {"BASE_CALCULO_ICMS_ST", Variant(item.D("BaseCalculoIcmsST"))},
        {"ALIQUOTA_ICMS_ST", Variant(item.D("AliquotaIcmsST"))},
        {"VALOR_ICMS_ST", Variant(item.D("ValorIcmsST"))},
        {"ALIQUOTA_PIS", se(pisTributado, item.D("AliquotaPis"))},
        {"VALOR_PIS_NFE", se(pisTributado, item.D("ValorPIS"))},
        {"ALIQUOTA_COFINS", se(pisTributado, item.D("AliquotaCofins"))},
        {"VALOR_COFINS_NFE", se(pisTributado, item.D("ValorCofins"))},
        {"BASE_CALCULO_PIS", Variant(cte ? item.D("BaseCalculoPIS") : base("BaseCalculoPIS"))},
        {"BASE_CALCULO_COFINS",
         Variant(cte ? item.D("BaseCalculoCofins") : base("BaseCalculoCofins"))},
        {"FORMATO_ICMS_ST_RETIDO", NuloSeVazio(item.Campos["FORMATO_ICMS_ST_RETIDO"])},
        {"BASE_CALCULO_ICMS_ST_RETIDO", NuloSeVazio(item.Campos["BASE_CALCULO_ICMS_ST_RETIDO"])},
        {"ALIQUOTA_ICMS_ST_RETIDO", NuloSeVazio(item.Campos["ALIQUOTA_ICMS_ST_RETIDO"])},
        {"ALIQUOTA_RED_ICMS_ST_RETIDO", NuloSeVazio(item.Campos["ALIQUOTA_RED_ICMS_ST_RETIDO"])},
        {"VALOR_ICMS_ST_RETIDO", NuloSeVazio(item.Campos["VALOR_ICMS_ST_RETIDO"])},
    };
    ExecutaSQL(kSqlInsereItemNotaV3, p);
    // The CT-e's own record is given the very parameters just inserted, with the item's sequence
    // among them, plus the group's first line for what they do not carry.
    if (cte) gravaParametrosCte(item.Primeira, p);
  }
}

// Must follow GravaItens, which sets the fallback warehouse, and GravaCabecalho, which sets the
// note's sequence.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaDistribuicaoOrdensETitulos() {
  const double nota = SequencialNotaGravada;
  TMemTable* d = RxMDistribuicaoCusto;
  // The grid's filter shows the current item's rows only; with it on, the other items' cost rows
  // would not be written.
  d->SetFiltered(false);
  for (d->First(); !d->Eof(); d->Next()) {
    // A row without a warehouse takes the one of the last item written.
    const double almoxarifado = ValorOuZero(d->FieldByName("CodigoAlmoxarifado")->Value());
    // A blank cost object is written as null, since the object is optional on a row, not as object
    // 0.
    const std::string objeto = Trim(d->FieldByName("CodigoObjetoCusto")->AsString());
    InsereDistribuicaoXML(nota, Variant(Material(d->FieldByName("ProdutoPara")->AsString())),
                          Variant(almoxarifado != 0 ? almoxarifado : ultimoAlmoxarifado_),
                          objeto.empty() ? Variant() : Variant(StrToFloatDef(objeto, 0)),
                          d->FieldByName("CodigoContaContabil")->Value(),
                          d->FieldByName("Valor")->Value());
  }
  // The time is dropped, and the same entry date goes to the delivered orders and to the titles.
  const TDateTime entrada = DateOf(StrToDate(edt_Data->Text()));
  // The order memo decides: when it is blank, no delivery is recorded.
  if (!Trim(Memo_OrdemCompra->Text()).empty())
    GravaOrdensEntreguesXMLAnterior(nota, OrdensListadas(), entrada);
  // The titles' routine reports a problem through the callback, which shows the message and then
  // aborts. The exception passes back through the routine and stops the save, so the note is not
  // kept without its titles.
  GravaTitulosNotaXML(*RxMTitulos, ValorOuZero(Dados->codEmpresa), nota, NumeroNota, entrada,
                      EmpresaLocalXML::DoUsuario, [](const std::string& mensagem) {
                        MessageDlg(mensagem, mtError, {mbOK});
                        Abort();
                      });
}

// Writes nothing unless the note's category asks for related documents; the rows come from the
// form's own table.
void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaDocumentosRelacionados(double Nota) {
  if (!DaCategoria("RELACIONAR_DOCUMENTOS")) return;
  GravaDocumentosRelacionadosXML(*RxMemoryDocRelacionados, ValorOuZero(Dados->codEmpresa), Nota,
                                 false, true);
}

}  // namespace vorta
