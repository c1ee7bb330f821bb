/*
 * Prints the Tavessa form by filling a table of positions and overriding the form-specific steps
 * of TImpressaoNotaSaidaTavessa, whose ExecutaTavessa drives the run. Columns are counted at ten
 * to the inch while much of the text is condensed, so a cut length depends on the style as well as
 * on the next field's column. The steps share linha_: the body rows print at it, the observations
 * reset it to 60 and advance it, and the classifications start where it was left. Two queries kept
 * here supply the ICMS figures above the observations.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Tavessa.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida/ImpressaoNotaSaidaTavessa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The ICMS a sale to a public body leaves out of the note: what the rate
// would have charged on the reduced base of each item.
const char* const kIcmsDescontado = R"sql(
 SELECT SUM(V.VALOR_ICMS) VALOR_ICMS
   FROM (
          SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) * (IG.ALIQUOTA_ICMS / 100 )),2) VALOR_ICMS
            FROM VORTA_VEN.ITEM_GRUPO_ICMS IG,   
                 VORTA_MAT.ESTADO ES,            
                 VORTA_VEN.ITEM_SAIDA_PRODUTO IP,
                 VORTA_MAT.NOTA_SAIDA NS,        
                 VORTA_VEN.PEDIDO PE,            
                 VORTA_FIN.CLIENTE CL,           
                 VORTA_VEN.PRODUTO PR            
           WHERE IP.SEQUENCIAL_NOTA_SAIDA       = :sequencial_nota_saida         
             AND PR.SEQUENCIAL_PRODUTO          = IP.SEQUENCIAL_PRODUTO          
             AND NS.SEQUENCIAL_NOTA_SAIDA       = IP.SEQUENCIAL_NOTA_SAIDA       
             AND ES.UF                          = CL.UF                          
             AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO 
             AND IG.SEQUENCIAL_GRUPO_ICMS       = PR.SEQUENCIAL_GRUPO_ICMS       
             AND CL.CODIGO_CLIENTE              = NS.CODIGO_CLIENTE              
             AND IG.DESTINO                     = ES.CODIGO_REGIAO_UF            
             AND NS.SEQUENCIAL_PEDIDO           = PE.SEQUENCIAL_PEDIDO           
             AND IG.ALIQUOTA_ICMS                > 0 
        )V
)sql";

// The base of each rate whose ICMS group reduces it.
const char* const kReducaoBase = R"sql(
 SELECT V.ALIQUOTA,
        'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO, 
        SUM(V.BASE_CALCULO) BASE_CALCULO
   FROM (
          SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO
            FROM VORTA_VEN.ITEM_GRUPO_ICMS,
                 VORTA_MAT.ESTADO,
                 VORTA_VEN.ITEM_SAIDA_PRODUTO,
                 VORTA_MAT.NOTA_SAIDA,
                 VORTA_VEN.PEDIDO,
                 VORTA_FIN.CLIENTE,
                 VORTA_VEN.PRODUTO,
                 VORTA_FIS.TRIBUTACAO_SAIDA 
           WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
             AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO 
             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA 
             AND ESTADO.UF                                   = CLIENTE.UF 
             AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO 
             AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS 
             AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE 
             AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF 
             AND NOTA_SAIDA.SEQUENCIAL_PEDIDO                = PEDIDO.SEQUENCIAL_PEDIDO 
             AND RTRIM(TRIBUTACAO_SAIDA.OBSERVACOES) IS NOT NULL 
             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA 
             AND TRIBUTACAO_SAIDA.ALIQUOTA > 0 
             AND ITEM_GRUPO_ICMS.REDUCAO   > 0 
        )V GROUP BY ALIQUOTA 
)sql";

const char* const kAutorizacaoImpressaoNotaSaidaTavessa =
    "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

TFormularioTavessa FormularioTavessa() {
  TFormularioTavessa t;
  TFormularioNotaSaida& p = t.pagina;
  p.linhas = 72;
  p.colunas = 83;
  p.lpp = Seis;
  p.fonte = S10cpp;
  p.spooler = true;
  // The port comes from the note's billing type. A type without a registered port stops the note
  // with a warning, unmarked and with nothing printed.
  t.portaPorFaturamento = true;
  t.linhaFaturas = 21;
  // The second number of a slot is the column of the instalment's amount: 19, 45 and 71.
  t.slots = {{8, 19}, {34, 45}, {60, 71}};
  t.linhaItens = 24;
  t.linhasPagina = 11;
  t.base = {47, 3};
  t.icms = {47, 20};
  t.produtos = {47, 70};
  t.frete = {49, 3};
  t.despesas = {49, 36};
  t.ipi = {49, 50};
  t.total = {49, 70};
  t.transportadora = {52, 2};
  t.tipoFrete = {52, 50};
  t.placa = {52, 53};
  t.estiloPlaca = {comp12};
  t.documento = {52, 65};
  t.endereco = {54, 2};
  t.cidade = {54, 44};
  t.uf = {54, 63};
  t.inscricao = {54, 66};
  t.volumes = {56, 6};
  t.especie = {56, 19};
  t.marca = {56, 33};
  t.pesoBruto = {56, 56};
  t.pesoLiquido = {56, 70};
  // Five columns are struck on both lines of totals; the entries after them cover the carrier's
  // and the volumes' boxes. The third number is the count of asterisks.
  for (int linha : {47, 49})
    for (int c : {2, 20, 36, 50, 67}) t.estrelas.push_back({linha, c, 10});
  t.estrelas.insert(t.estrelas.end(), {{52, 2, 20},
                                       {52, 53, 10},
                                       {52, 63, 2},
                                       {52, 67, 10},
                                       {54, 2, 20},
                                       {54, 44, 20},
                                       {54, 63, 2},
                                       {54, 67, 10},
                                       {56, 2, 2}});
  for (int c : {15, 33, 44, 57, 71}) t.estrelas.push_back({56, c, 10});
  t.folha = {65, 13};
  // With the word, the page mark reads "Folha 01 / 02"; without it, "01 / 02".
  t.palavraFolha = true;
  return t;
}

class TImpressaoTavessa : public TImpressaoNotaSaidaTavessa {
 public:
  using TImpressaoNotaSaidaTavessa::TImpressaoNotaSaidaTavessa;

 private:
  TQuery* ConsultaItens() const override { return Form().Q_Item_Nota_Tavessa; }

  void ImprimeCabecalho(bool primeira) override {
    TRDprint& rd = Impressora();
    rd.Imp(6, 52, "XX");
    // Double width: six digits take 12 columns, 70 to 81, inside the page's 83.
    rd.ImpF(6, 70, FormatFloat("000000", Form().numero_nota_inicial), {expandido});
    // Forty characters at 17 to the inch take about 24 of the page's columns, so the text ends
    // ahead of the code at 28.
    rd.ImpF(11, 2, Texto("DESCRICAO_NATUREZA_OPERACAO").substr(0, 40), {comp17});
    const std::string cfop = Trim(Texto("CODIGO_NATUREZA_OPERACAO"));
    rd.ImpF(11, 28, cfop.empty() ? "" : cfop.substr(0, 1) + "." + cfop.substr(1, 15), {comp20});
    // A client's name, district or town as long as the register keeps them
    // ends a blank before the next field of its line, the texts in small
    // letters as many of them as the room holds.
    const LugarCampo hora{18, 74};
    ImpCamposLinha(
        rd,
        {{{14, 2}, Texto("NOME_CLIENTE").substr(0, 94), {comp17}},
         {{14, 53}, FormataDocumentoCliente()},
         {{14, 73}, Texto("DATA_EMISSAO")},
         {{16, 2}, Texto("ENDERECO_CLIENTE").substr(0, 77), {comp17}},
         {{16, 49}, Texto("BAIRRO_CLIENTE").substr(0, 23), {comp17}},
         {{16, 62}, Texto("CEP_CLIENTE")},
         {{16, 73}, Texto("DATA_SAIDA")},
         {{18, 2}, Texto("CIDADE_CLIENTE")},
         {{18, 38}, Texto("FONE_CLIENTE"), {comp17}},
         {{18, 49}, Texto("UF_CLIENTE")},
         {{18, 53}, Texto("TIPO_PESSOA") == "E" ? "ISENTO" : Texto("INSCRICAO_ESTADUAL_CLIENTE")}},
        {primeira ? hora : LugarCampo{}}, CorteEstilo::NoPasso);
    // Later pages end here: the exit time and the fiscal seal's text belong to the first page.
    if (!primeira) return;
    // The exit time is the server's, the same for every workstation.
    rd.Imp(hora.Linha, hora.Coluna, FormatDateTime("hh:nn:ss", DataHoraServidor()));
    TQuery* parametros = Form().Q_Parametros;
    // A closed or empty parameters query leaves the seal's text out, so both are tested before the
    // field is read.
    if (parametros->Active() && !parametros->IsEmpty() &&
        parametros->FieldByName("utiliza_selo_fiscal")->AsFloat() == 1)
      rd.Imp(19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto("SELO_FISCAL"));
  }

  void ImprimeProdutoTavessa(TQuery& item) override {
    TRDprint& rd = Impressora();
    auto numero = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    auto texto = [&](const char* c) { return item.FieldByName(c)->AsString(); };
    auto imp = [&](int coluna, const std::string& t) { rd.ImpF(linha_, coluna, t, {comp12}); };
    // A product sold by the kilo shows its weight in the quantity column, so its count goes into
    // the description: 4 pieces print as "PICANHA BOVINA RESFR - 004". The name is cut at 20
    // characters to make room. Other names are cut at 27, which at 12 to the inch take about 23
    // columns and end ahead of column 31.
    const bool kg = texto("CODIGO_UNIDADE_MEDIDA") == "KG";
    imp(2, RetRec(FormatFloat("#####", numero("CODIGO_PRODUTO")), 5));
    imp(8,
        kg ? texto("DESCRICAO").substr(0, 20) + " - " + FormatFloat("00#.###", numero("QUANTIDADE"))
           : texto("DESCRICAO").substr(0, 27));
    imp(31, texto("CODIGO_NATUREZA_OPERACAO").substr(0, 25));
    imp(36, texto("CODIGO_CLASSIFICACAO").substr(0, 4));
    imp(40, texto("CODIGO_SITUACAO_TRIBUTARIA"));
    imp(44, texto("CODIGO_UNIDADE_MEDIDA").substr(0, 3));
    // The weight's box starts under the unit's last letter: the amount ends
    // where twelve condensed characters from column 45 end, without the
    // blanks in front that would erase the unit.
    rd.ImpD(linha_, 54, FormatFloat("##,###.000", numero(kg ? "PESO_LIQUIDO" : "QUANTIDADE")),
            {comp12});
    imp(55, Valor(numero("VALOR_UNITARIO"), 9));
    imp(65, Valor(numero("TOTAL_ITEM")));
    if (!suframa_) imp(76, RetRec(FormatFloat("#0", numero("ALIQUOTA_ICMS")), 2));
  }

  // The observation branch comes first and returns, so a row that has one never shows its
  // description. Its relief prints when it is not zero; the amount of another row only when it is
  // above zero.
  void ImprimeTextoItem(TQuery& item) override {
    TRDprint& rd = Impressora();
    const double total = item.FieldByName("TOTAL_ITEM")->AsFloat();
    if (!item.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
      rd.ImpF(linha_, 2, TextoEmUmaLinha(item.FieldByName("OBSERVACAO_CORPO")->AsString()),
              {comp17});
      const double desconto = item.FieldByName("DESCONTO_SUFRAMA")->AsFloat();
      if (desconto != 0) rd.ImpF(linha_, 65, Valor(desconto), {comp12});
      return;
    }
    // The seal row keeps its line on the shipment's other notes.
    if (item.FieldByName("TIPO")->AsFloat() == 3 && !LacreDaCarga()) return;
    rd.ImpF(linha_, 8, item.FieldByName("DESCRICAO")->AsString().substr(0, 40), {comp12});
    if (total > 0) rd.ImpF(linha_, 65, Valor(total), {comp12});
  }

  void AnulaTotais() override {
    Impressora().ImpF(37, 8, kAutorizacaoImpressaoNotaSaidaTavessa, {comp12});
    TImpressaoNotaSaidaTavessa::AnulaTotais();
  }

  void ImprimeObservacoesTavessa() override {
    TRDprint& rd = Impressora();
    const Variant nota = Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    if (Numero("VENDA_ORGAO_PUBLICO") != 0) {
      auto q = AbreQuery(kIcmsDescontado, {{"sequencial_nota_saida", nota}});
      if (!q->IsEmpty() && q->FieldByName("VALOR_ICMS")->AsFloat() > 0)
        rd.ImpF(59, 2,
                "Valor do ICMS descontado R$ " +
                    FormatFloat("#,###,##0.00", q->FieldByName("VALOR_ICMS")->AsFloat()),
                {comp12});
    } else {
      auto q = AbreQuery(kReducaoBase, {{"sequencial_nota_saida", nota}});
      int c = 0;
      // The first rate prints from column 2; c is 25 after it, which puts the next at 27. A
      // caption of 19 condensed characters takes about 11 columns, so on paper it ends ahead of
      // its amount, 13 columns further on.
      for (q->First(); !q->Eof(); q->Next(), c = 25) {
        rd.ImpF(59, c + 2, q->FieldByName("OBSERVACAO")->AsString(), {comp17});
        rd.ImpF(59, c + 15, Valor(q->FieldByName("BASE_CALCULO")->AsFloat()), {comp17});
      }
    }
    // Set even when no observation follows, because ImprimeClassificacoes starts from linha_.
    linha_ = 60;
    TQuery* obs = Form().Q_Observacao;
    // Q_Observacao borrows the text of Q_Observacao_DozuriZ and still holds it afterwards. The
    // text goes in before the parameter is set, since the parameters are taken from the SQL.
    obs->Close();
    obs->SQL.Clear();
    obs->SQL.SetText(Form().Q_Observacao_DozuriZ->SQL.Text());
    obs->ParamByName("sequencial_nota_saida").SetValue(nota);
    obs->Open();
    // When the ICMS base equals the products total, no observation prints.
    if (Numero("TOTAL_PRODUTOS") != Numero("BASE_ICMS"))
      for (obs->First(); !obs->Eof(); obs->Next()) {
        const std::string uma = TextoEmUmaLinha(obs->FieldByName("OBSERVACAO")->AsString());
        // Each observation gives up to three lines of 70 characters: of 300 characters 210 print,
        // and an empty text takes no line.
        for (size_t de = 0; de < 210 && de < uma.size(); de += 70)
          rd.ImpF(linha_++, 2, uma.substr(de, 70), {comp17});
      }
    if (paginas_ > 1) rd.Imp(37, 8, kAutorizacaoImpressaoNotaSaidaTavessa);
  }

  void ImprimeComplementoTransporte() override {
    TRDprint& rd = Impressora();
    rd.ImpF(57, 13,
            "Vendedor: " + Texto("NOME_FANTASIA_REPRESENTANTE").substr(0, 30) +
                Texto("FONE_REPRESENTANTE"),
            {comp17});
    rd.ImpF(58, 7, Texto("NUMERO_PEDIDO"), {comp17});
    rd.ImpF(58, 28, Texto("CODIGO_REPRESENTANTE"), {comp17});
    rd.Imp(58, 35, "Seq." + FormatFloat("000", Numero("ORDEM_CARREGAMENTO")));
  }

  void ImprimeClassificacoes() override {
    // Must run after ImprimeObservacoesTavessa, which leaves linha_ on the first free line. Codes
    // start on the line after the base: with observations on 60 to 62, linha_ is 63, the base 62,
    // and the first code prints on 63. A note of several pages starts one line lower.
    if (paginas_ > 1) ++linha_;
    TClassificacoesFiscais c;
    c.tag = "/*PRG#6197*/";
    c.base = linha_ - 1;
    c.colunas[0] = 2;
    c.colunas[1] = 18;
    c.colunas[2] = 34;
    c.colunas[3] = 50;
    c.estilo = {comp17};
    ImprimeClassificacoesFiscais(c);
  }

  void ImprimeCanhoto() override {
    TRDprint& rd = Impressora();
    // The stub's client name, in small letters, ends a blank before the
    // note's amount.
    ImpCamposLinha(rd,
                   {{{69, 24}, Texto("NOME_CLIENTE").substr(0, 60), {comp17}},
                    {{69, 57}, RetRec(FormatFloat("#0.00", Numero("VALOR_TOTAL")), 10)},
                    {{69, 71}, FormatFloat("000000", Form().numero_nota_inicial), {expandido}}},
                   {}, CorteEstilo::NoPasso);
  }
};

}  // namespace

void Impressao_Nota_Saida_Tavessa(TF_Nota_Faturada** Form) {
  // Built at the first call and shared by later runs, so it must hold nothing that depends on a
  // note.
  static const TFormularioTavessa formulario = FormularioTavessa();
  TImpressaoTavessa(Form, formulario).ExecutaTavessa();
}

}  // namespace vorta
