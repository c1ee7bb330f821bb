/*
 * Prints the selected outgoing notes as one job, a page for each, with its own loop in
 * ExecutaNestavo instead of the base class's run. ImprimeNota takes a note through numbering,
 * header, items, observations, tax, carrier, slaughter origin, due dates and stub, then marks it
 * and advances the number. TFormularioNestavo supplies positions, styles and options; the data
 * comes from queries on the invoicing form, which the steps share. The order matters: the carrier
 * block reads the item and weight queries opened earlier for the same note, and header and stub
 * print the number that Numera settled.
 */
#include "layouts/notas_saida/ImpressaoNotaSaidaNestavo.h"

#include <algorithm>
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// A database function formats the registration from the person type and the state. DUAL gives one
// row, so the result is read without a test for emptiness.
const char* const kInscricao =
    "Select vorta.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
    "INSCRICAO_ESTADUAL_CLIENTE From DUAL ";

// The plant the cattle was slaughtered at, as the form names it.
const char* const kPlanta = R"sql(
SELECT /*PRG#7889*/ E.RAZAO_SOCIAL, E.CIDADE, E.UF, NVL(E.CNPJ, E.CGC) CNPJ
  FROM VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :empresa
)sql";

// Only whether a row comes back matters. An order without a charging kind, or with one of another
// type, gives none and counts as not charged by boleto.
const std::vector<std::string> kCobradoPorBoleto = {
    "Select 1 ",
    "  from vorta_ven.pedido p,",
    "       vorta_fin.especie_cobranca e",
    " where p.sequencial_pedido = :sequencial_pedido ",
    "   and p.id_especie_cobranca = e.id_especie_cobranca",
    "   and e.tipo = 'CO' "};

const char* const kMascaraValorImpressaoNotaSaidaNestavo = "###,###,##0.00";

// The base receives only the `totais` part of the form; the rest is read through n_.
class TImpressaoNestavo : public TImpressaoNotaSaida {
 public:
  TImpressaoNestavo(TF_Nota_Faturada** Form, const TFormularioNestavo& f)
      : TImpressaoNotaSaida(Form, f.totais), n_(f) {}

  void ExecutaNestavo() {
    // Read once for the run; ImprimeItensNestavo picks the item query by it.
    calculo_ = Trim(ValorConfiguracao("calculo_faturamento").AsString());
    // The form asks for the printer in one of two ways. Here the dialog comes before the job is
    // opened, so a refusal simply returns.
    if (n_.dialogoImpressora && !Form().PrintDialog1->Execute()) return;
    TRDprint& rd = Impressora();
    rd.TamanhoQteLinhas = f_.linhas;
    rd.TamanhoQteColunas = f_.colunas;
    rd.FonteTamanhoPadrao = f_.fonte;
    rd.Abrir();
    if (!n_.dialogoImpressora && !rd.Setup()) {
      // Setup runs after Abrir, so a refusal has an open job to discard before the run is aborted.
      rd.Descartar();
      Abort();
    }
    // A note failing halfway drops the run's job and every mark of it.
    EntregaNaTransacao(rd, [&] {
      SelecionaNotas();
      while (!Nota().Eof()) {
        ImprimeNota();
        Nota().Next();
        // The page is ejected only when another note follows, which avoids a blank page at the
        // end.
        if (!Nota().Eof()) rd.Novapagina();
      }
      Nota().Close();
    });
  }

 protected:
  // The override also sends what inherited steps print through Impressora() to the component
  // chosen here, so that a page is not split between two.
  TRDprint& Impressora() const override {
    return n_.usaRDprint4 ? *Form().RDprint4 : *Form().RDprint;
  }

 private:
  void Campo(const TPosicao& p, const std::string& texto, TFontes estilo) {
    Impressora().ImpF(p.linha, p.coluna, texto, estilo);
  }
  void Campo(const TPosicao& p, const std::string& texto) { Campo(p, texto, n_.estilo); }
  static LugarCampo Lugar(const TPosicao& p) { return {p.linha, p.coluna}; }

  std::string NumeroFormulario() const {
    const std::string numero = FormatFloat("000000", Form().numero_nota_inicial);
    // The mask pads to six digits but does not shorten: 42 gives 000042, while 1234567 stays whole
    // unless the form takes six digits, when it becomes 234567. Only the printed text is cut;
    // numero_nota_inicial keeps its full value.
    return n_.seisDigitos && numero.size() > 6 ? numero.substr(numero.size() - 6) : numero;
  }

  void Numera() {
    ProximoNumeroNota();
    // The skip below applies only to forms cut to six digits and while controla_formulario is 0;
    // otherwise the number stays as ProximoNumeroNota left it.
    if (!n_.seisDigitos || Form().controla_formulario != 0) return;
    // A number the sequence ends in six zeros would print as 000000.
    const std::string numero = FormatFloat("0", Form().numero_nota_inicial);
    // 3000000 becomes 3000001 and prints as 000001. The length is tested first because size() - 6
    // on a shorter text would wrap round to a position outside it.
    if (numero.size() > 6 && numero.compare(numero.size() - 6, 6, "000000") == 0)
      Form().numero_nota_inicial += 1;
  }

  void ImprimeCabecalho() {
    Campo(n_.serie, "XX");
    // A number that lost leading digits is printed without any style, a whole one in the form's
    // style. The two lengths differ only when NumeroFormulario cut something.
    Campo(n_.numero, NumeroFormulario(),
          NumeroFormulario().size() < FormatFloat("000000", Form().numero_nota_inicial).size()
              ? TFontes{}
              : n_.estilo);
    const std::string cfop = Texto("CODIGO_NATUREZA_OPERACAO");
    const std::string descricao = Texto("DESCRICAO_NATUREZA_OPERACAO");
    // The nature of operation ends a blank before the CFOP, in as many of
    // its own letters as the room holds: Nestavo's are wider than the
    // form's columns.
    ImpCamposLinha(
        Impressora(),
        {{Lugar(n_.natureza),
          n_.naturezaComCodigo ? cfop + "-" + Copy(descricao, 1, 25) : Copy(descricao, 1, 28),
          n_.estilo},
         {Lugar(n_.cfop), cfop, n_.estilo}},
        {}, CorteEstilo::NoPasso);
    std::string inscricao;
    {
      Owned<TQuery> q = NovaQuery(kInscricao);
      q->ParamByName("inscricao").SetAsString(Texto("INSCRICAO_ESTADUAL_CLIENTE"));
      q->ParamByName("tipo_pessoa").SetAsString(Texto("TIPO_PESSOA"));
      q->ParamByName("uf").SetAsString(Texto("UF_CLIENTE"));
      q->Open();
      inscricao = q->FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
    }
    // A client's name, address, district or town as long as the register
    // keeps them ends a blank before the next field of its line, in as many
    // of the form's wider letters as the room holds.
    const TFontes e = n_.estilo;
    // The hour is the server's clock at the time of printing, not a field of the note, and it is
    // the one entry here given no style. The document is punctuated as a company's only for person
    // type "J".
    ImpCamposLinha(Impressora(),
                   {{Lugar(n_.cliente), Texto("NOME_ENTIDADE_CLIENTE"), e},
                    {Lugar(n_.documento),
                     PontuaDocumento(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA") == "J"), e},
                    {Lugar(n_.emissao), Texto("DATA_EMISSAO"), e},
                    {Lugar(n_.endereco), Texto("ENDERECO_CLIENTE"), e},
                    {Lugar(n_.bairro), Texto("BAIRRO_CLIENTE"), e},
                    {Lugar(n_.cep), Texto("CEP_CLIENTE"), e},
                    {Lugar(n_.saida), Texto("DATA_SAIDA"), e},
                    {Lugar(n_.hora), FormatDateTime("hh:nn", DataHoraServidor()).substr(0, 5)},
                    {Lugar(n_.cidade), Texto("CIDADE_CLIENTE"), e},
                    {Lugar(n_.fone), Texto("FONE_CLIENTE"), e},
                    {Lugar(n_.uf), Texto("UF_CLIENTE"), e},
                    {Lugar(n_.inscricao), inscricao, e}},
                   {}, CorteEstilo::NoPasso);
    // The parameters as the form or the previous note left them.
    TQuery* p = Form().Q_Parametros;
    // Nothing here opens the query, so the seal line is left out when it is closed or empty.
    // Active is tested before the rows are looked at.
    if (p->Active() && !p->IsEmpty() && p->FieldByName("utiliza_selo_fiscal")->AsFloat() == 1)
      Campo(n_.selo, "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto("SELO_FISCAL"));
  }

  // Prints one line per item from linhaItens and returns how many there were, by which ImprimeNota
  // shifts the body observations. The query stays open for ImprimeTransporte.
  int ImprimeItensNestavo() {
    TQuery* item = Form().Q_Item_Nota;
    item->Close();
    // This method replaces the text of the shared item query with that of another query on the
    // form. The note's parameter is set afterwards, so both texts must name it
    // sequencial_nota_saida.
    if (calculo_ == "METODO_E") {
      item->SQL.Clear();
      item->SQL.SetText(Form().Q_Item_Nota_DozuriZ->SQL.Text());
    }
    item->ParamByName("sequencial_nota_saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    item->Open();
    int linha = n_.linhaItens, itens = 0;
    TRDprint& rd = Impressora();
    auto numero = [&](const char* campo) { return item->FieldByName(campo)->AsFloat(); };
    for (item->First(); !item->Eof(); item->Next(), ++linha, ++itens) {
      const TFontes e = n_.estiloItens;
      rd.ImpF(linha, n_.colCodigo,
              RetRec(FormatFloat(n_.mascaraCodigo, numero("CODIGO_PRODUTO")), 5), e);
      rd.ImpF(linha, n_.colDescricao, item->FieldByName("DESCRICAO")->AsString().substr(0, 40), e);
      rd.ImpF(linha, n_.colSituacao, item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
              e);
      rd.ImpF(linha, n_.colUnidade,
              item->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().substr(0, n_.larguraUnidade),
              e);
      rd.ImpF(linha, n_.colQuantidade, RetRec(FormatFloat("00#.###", numero("QUANTIDADE")), 7), e);
      rd.ImpF(linha, n_.colPeso, RetRec(FormatFloat("#####.00", numero("PESO_LIQUIDO")), 6), e);
      rd.ImpF(linha, n_.colUnitario, RetRec(FormatFloat("###,##0.00", numero("VALOR_UNITARIO")), 8),
              e);
      rd.ImpF(linha, n_.colTotal,
              RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaNestavo, numero("TOTAL_ITEM")), 10),
              e);
      rd.ImpF(linha, n_.colIcms, FormatFloat("#0", numero("ALIQUOTA_ICMS")), e);
    }
    return itens;
  }

  void ImprimeTransporte() {
    const std::string cgc = Texto("CGC_TRANSPORTADORA");
    const std::string cidade = Texto("CIDADE_TRANSPORTADORA");
    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    const TFontes e = n_.estilo;
    // The carrier's document is punctuated only if the form asks for it and it has exactly 14
    // characters; any other length prints as stored. A larguraCidadeTransp of 0 leaves the town
    // uncut.
    ImpCamposLinha(
        Impressora(),
        {{Lugar(n_.transportadora), Texto("RAZAO_SOCIAL_TRANSPORTADORA"), e},
         {Lugar(n_.tipoFrete), Texto("TIPO_FRETE"), e},
         {Lugar(n_.placa), Texto("PLACA_VEICULO"), e},
         {Lugar(n_.cgcTransportadora),
          n_.mascaraCgcTransportadora && cgc.size() == 14 ? PontuaDocumento(cgc, true) : cgc, e},
         {Lugar(n_.enderecoTransp), Texto("ENDERECO_TRANSPORTADORA"), e},
         {Lugar(n_.cidadeTransp),
          n_.larguraCidadeTransp ? cidade.substr(0, n_.larguraCidadeTransp) : cidade, e},
         {Lugar(n_.ufTransp), Texto("UF_TRANSPORTADORA"), e},
         {Lugar(n_.inscricaoTransp), Texto("INSCRICAO_ESTADUAL_TRANSP"), e}},
        {}, CorteEstilo::NoPasso);
    Campo(n_.volumes, Texto("QUANTIDADE_VOLUMES"));
    // Items of several units each are of several species.
    TQuery* item = Form().Q_Item_Nota;
    // Looks at the row on which the item loop left the query, so ImprimeItensNestavo must have run
    // for this note. A quantity of 5 there gives DIVERSOS; a quantity of 1, or a note without
    // items, gives the note's own species.
    const bool diversos = !item->IsEmpty() && item->FieldByName("QUANTIDADE")->AsFloat() > 1;
    Campo(n_.especie, diversos ? "DIVERSOS" : Texto("ESPECIE_VOLUMES"));
    Campo(n_.pesoBruto, FormatFloat("###.000", Numero("PESO_BRUTO")));
    // ImprimeNota reopens this query for the note before calling here; no row prints as a weight
    // of zero.
    TQuery* peso = Form().Q_PesoNota;
    Campo(
        n_.pesoLiquido,
        FormatFloat("###.000", peso->IsEmpty() ? 0 : peso->FieldByName("peso_liquido")->AsFloat()));
  }

  // The tax observations as many lines as the box holds; `ultima` stops
  // them above a due-date line printed inside the box.
  void ImprimeObservacoesFiscais(int ultima) {
    TQuery* q = Form().Q_Observacao;
    int linha = n_.primeiraObservacao;
    for (q->First(); !q->Eof(); q->Next())
      for (const std::string& l :
           QuebraTexto(TextoEmUmaLinha(q->FieldByName("observacao")->AsString()), 61))
        if (linha <= ultima) Impressora().ImpF(linha++, 2, l, {comp17});
  }

  // Company 1 slaughters for its categories below 210, company 2 for all.
  int EmpresaOrigem() const {
    const double empresa = Numero("CODIGO_EMPRESA");
    if (empresa == 1 && Numero("CATEGORIA_PEDIDO_NOTA") < 210) return 1;
    // 0 means no origin lines, and ImprimeNota also places the due dates by it. Company 1 with
    // category 209 gives 1, with 210 it gives 0.
    return empresa == 2 ? 2 : 0;
  }

  void ImprimeOrigem(int empresa) {
    if (empresa == 0) return;
    auto planta = AbreQuery(kPlanta, {{"empresa", Variant(empresa)}});
    // A company missing from the register leaves both origin lines blank.
    if (planta->IsEmpty()) return;
    auto campo = [&](const char* c) { return planta->FieldByName(c)->AsString(); };
    // Only company 1 takes its opening words from the form.
    const std::string inicio = empresa == 1 ? n_.origemEmpresa1 : "GADO ABATIDO NO FRIGORIFICO ";
    Impressora().ImpF(n_.linhaOrigem, 1, inicio + campo("RAZAO_SOCIAL") + " ", n_.estiloOrigem);
    Impressora().ImpF(n_.linhaOrigem + 1, 1,
                      campo("CIDADE") + "/" + campo("UF") + " - CNPJ " + campo("CNPJ"),
                      n_.estiloOrigem);
  }

  // "Venc. " and the due dates, for an order charged by boleto.
  std::string Vencimentos() {
    Owned<TQuery> boleto = NovaQuery(kCobradoPorBoleto);
    boleto->ParamByName("sequencial_pedido")
        .SetValue(Nota().FieldByName("SEQUENCIAL_PEDIDO")->Value());
    boleto->Open();
    // The empty text tells ImprimeNota that there is no due-date line, so the observations may use
    // the whole box. A boleto order without instalments still returns "Venc. ", which is not empty
    // and is printed.
    if (boleto->IsEmpty()) return "";
    std::string texto = "Venc. ";
    TQuery* fatura = Form().Q_Fatura;
    // The instalment query is shared and may still hold another note, so it is closed and reopened
    // for this one.
    fatura->Close();
    fatura->ParamByName("sequencial_nota_saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    fatura->Open();
    for (fatura->First(); !fatura->Eof(); fatura->Next())
      texto += fatura->FieldByName("data_vencimento")->AsString() + "  ";
    return texto;
  }

  void ImprimeNota() {
    // Comes before any printing, since the header and the stub both show the number settled here.
    Numera();
    ImprimeCabecalho();
    const int itens = ImprimeItensNestavo();
    // A long item list pushes the body observations down: up to 10 items leave them on their line,
    // 11 or 12 move them one line, 13 or more move them two.
    int linha = n_.linhaObservacoesCorpo + (itens > 12 ? 2 : itens > 10 ? 1 : 0);
    AbreObservacoes();
    TField* corpo = Nota().FieldByName("OBSERVACOES_CORPO");
    if (!corpo->IsNull())
      for (const std::string& l : QuebraTexto(TextoEmUmaLinha(corpo->AsString()), 61))
        Impressora().Imp(linha++, 11, l);
    if (!Nota().FieldByName("OBSERVACOES")->IsNull())
      Impressora().Imp(n_.observacoes.linha, n_.observacoes.coluna, Texto("OBSERVACOES"));

    TQuery* peso = Form().Q_PesoNota;
    // Reopened for this note before ImprimeTransporte, which reads the net weight from it.
    peso->Close();
    peso->ParamByName("sequencial_nota_saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    peso->Open();
    ImprimeCalculoImposto();
    ImprimeTransporte();

    const int origem = EmpresaOrigem();
    const std::string vencimentos = n_.vencimentos ? Vencimentos() : "";
    // The origin takes linhaOrigem and the line after it, so the due dates go just above it, or on
    // linhaOrigem + 1 when there is no origin. With linhaOrigem 60 and ultimaObservacao 59, a note
    // with origin has its due dates on 59 and its observations stop at 58; without origin the due
    // dates go on 61 and the observations may fill 59.
    const int linhaVencimentos = origem ? n_.linhaOrigem - 1 : n_.linhaOrigem + 1;
    // A due-date line inside the observations' box keeps its line.
    ImprimeObservacoesFiscais(!vencimentos.empty() && linhaVencimentos <= n_.ultimaObservacao
                                  ? linhaVencimentos - 1
                                  : n_.ultimaObservacao);
    if (!vencimentos.empty()) Impressora().ImpF(linhaVencimentos, 1, vencimentos, {comp17});
    ImprimeOrigem(origem);

    Campo(n_.rg, "RG:", n_.estiloCanhoto);
    // Built by the same function as the header's number, so both show the same digits.
    // AvancaNumeroNota must not come before this.
    Campo(n_.numeroCanhoto, NumeroFormulario(), n_.estiloCanhoto);
    // The stub's client name ends a blank before the note's amount.
    ImpCamposLinha(
        Impressora(),
        {{Lugar(n_.clienteCanhoto), Texto("NOME_CLIENTE"), n_.estiloCanhoto},
         {Lugar(n_.valorCanhoto),
          "R$ " + FormatFloat(kMascaraValorImpressaoNotaSaidaNestavo, Numero("VALOR_TOTAL")),
          n_.estiloCanhoto}},
        {}, CorteEstilo::NoPasso);

    // Every note is marked, one printed before again under the current number.
    MarcaNotaImpressaSerieUm();
    // Follows the marking, which must still see the number printed on this note; the next pass
    // through Numera starts from the advanced one.
    AvancaNumeroNota();
  }

  // Held by reference, so the form description must last until the run ends.
  const TFormularioNestavo& n_;
  std::string calculo_;
};

}  // namespace

// The printing object lives only for this call, so calculo_ is read afresh on each run.
void ImprimeNotasNestavo(TF_Nota_Faturada** Form, const TFormularioNestavo& formulario) {
  TImpressaoNestavo(Form, formulario).ExecutaNestavo();
}

}  // namespace vorta
