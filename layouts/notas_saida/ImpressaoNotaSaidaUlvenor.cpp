#include "layouts/notas_saida/ImpressaoNotaSaidaUlvenor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The notes with their client at the note's rural property when it has
// one; a foreign client has no document, registration, phone, postcode or
// state on the form. The selection and order are added after the joins.
const char* const kNotas = R"sql(
SELECT /*PRG#7889*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA,
       NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.CODIGO_EMPRESA,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, NOTA_SAIDA.DATA_EMISSAO,
       NOTA_SAIDA.DATA_SAIDA,
       NVL(PROPRIEDADE_RURAL.ENDERECO, CL.ENDERECO || ' ' || CL.NUMERO) ENDERECO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.BAIRRO, CL.BAIRRO) BAIRRO_CLIENTE,
       NVL(PROPRIEDADE_RURAL.CIDADE, CL.CIDADE) CIDADE_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CNPJ, CL.CGC)) CGC_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL,
              CL.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.TELEFONE, CL.TELEFONE)) FONE_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CEP, CL.CEP)) CEP_CLIENTE,
       DECODE(CL.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.UF, CL.UF)) UF_CLIENTE,
       PROPRIEDADE_RURAL.CNPJ CNPJ_PR,
       PD.OBSERVACAO_NOTA, NOTA_SAIDA.OBSERVACOES,
       (SELECT NVL(SUM(T.BASE_CALCULO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 1) BASE_ICMS,
       (SELECT NVL(SUM(T.VALOR_IMPOSTO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 1) IMPOSTO_ICMS,
       (SELECT NVL(SUM(T.BASE_CALCULO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 2) BASE_ICMS_SUBSTITUICAO,
       (SELECT NVL(SUM(T.VALOR_IMPOSTO), 0) FROM VORTA_FIS.TRIBUTACAO_SAIDA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
           AND T.TIPO_IMPOSTO = 1 AND T.TIPO_TRIBUTACAO = 2) IMPOSTO_ICMS_SUBSTITUICAO,
       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.FRETE, NOTA_SAIDA.VALOR_TOTAL,
       RO.TIPO_TRANSPORTE, NVL(TR.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, RO.PLACA_VEICULO,
       TR.UF UF_TRANSPORTADORA, NVL(TR.CGC, '.') CGC_TRANSPORTADORA,
       TR.ENDERECO ENDERECO_TRANSPORTADORA, TR.CIDADE CIDADE_TRANSPORTADORA,
       TR.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, PD.NUMERO_PEDIDO, PD.PEDIDO_CLIENTE, NOTA_SAIDA.PESO_BRUTO,
       NOTA_SAIDA.PESO_LIQUIDO,
       ROUND(NVL(NOTA_SAIDA.FRETE, 0) * NVL(NOTA_SAIDA.ALIQUOTA_FRETE, 0) / 100, 2)
         VALOR_ICMS_FRETE,
       RE.NOME_FANTASIA REPRESENTANTE_FANTASIA
  FROM VORTA_MAT.NOTA_SAIDA NOTA_SAIDA, VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.ROMANEIO RO, VORTA_FIN.REPRESENTANTE RE,
       VORTA_COOP.PROPRIEDADE_RURAL PROPRIEDADE_RURAL
 WHERE PD.SEQUENCIAL_PEDIDO (+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO
   AND CL.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
   AND RO.SEQUENCIAL_ROMANEIO (+) = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
   AND RE.CODIGO_REPRESENTANTE (+) = PD.CODIGO_REPRESENTANTE
   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)
)sql";

const char* const kTipoPessoa =
    "select tipo_pessoa from vorta_fin.cliente where codigo_cliente = :codigo_cliente";

const std::vector<std::string> kTitulo = {
    " SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO, decode(C.IMPRESSAO_VENCIMENTO_FAT, "
    "'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, ",
    "         T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA",
    " FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T, "
    "VORTA.CONFIG_VORTA C ",
    " WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER ",
    " AND   R.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO ",
    " ORDER BY T.DATA_VENCIMENTO  "};

const char* const kPostoFiscal = R"sql(
SELECT /*PRG#7889*/ CODIGO_POSTO_FISCAL FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa
)sql";

const char* const kMascaraValorImpressaoNotaSaidaUlvenor = "###,###,##0.00";
const char* const kCarregaTexto = "A TRANSPORTAR....    ";
const char* const kTrazTexto = "DE TRANSPORTE .....  ";

constexpr int kPrimeiraLinha = 18;
constexpr int kLinhasPagina = 20;

class TImpressaoUlvenor : public TImpressaoNotaSaida {
 public:
  TImpressaoUlvenor(TF_Nota_Faturada** Form, const TFormularioNotaSaida& pagina,
                    const TFormularioUlvenor& u)
      : TImpressaoNotaSaida(Form, pagina), u_(u) {}

  void ExecutaUlvenor() {
    ExecutaOutrosRamos([this](const std::string& lista) { ExecutaLista(lista); });
  }

 protected:
  TRDprint& Impressora() const override { return *Form().RDprint1; }

 private:
  void ExecutaLista(const std::string& lista) {
    TQuery& notas = Nota();
    notas.Close();
    notas.SQL.Clear();
    notas.SQL.SetText(kNotas);
    notas.SQL.Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" + lista + ")");
    notas.SQL.Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    notas.Open();
    notas.First();
    TRDprint& rd = Impressora();
    rd.TamanhoQteLinhas = f_.linhas;
    rd.TamanhoQteColunas = f_.colunas;
    rd.TamanhoQteLPP = f_.lpp;
    rd.FonteTamanhoPadrao = f_.fonte;
    if (u_.spooler) rd.UsaGerenciadorImpr = true;
    rd.Abrir();
    {
      Owned<TQuery> posto = NovaQuery(kPostoFiscal);
      posto->ParamByName("empresa").SetValue(
          notas.IsEmpty() ? Variant() : notas.FieldByName("CODIGO_EMPRESA")->Value());
      posto->Open();
      postoFiscal_ = posto->IsEmpty() ? "" : posto->FieldByName("CODIGO_POSTO_FISCAL")->AsString();
    }
    // The numbers drawn and marked before each note's pages are committed
    // with the run's job; a note failing halfway drops both.
    EntregaNaTransacao(rd, [&] {
      while (!notas.Eof()) {
        ImprimeNota();
        notas.Next();
        if (!notas.Eof()) rd.Novapagina();
      }
      notas.Close();
    });
  }

  // The form's number box holds six digits; the title line carries the
  // whole number the note's titles were renumbered with.
  std::string NumeroFormulario() const {
    const std::string n = FormatFloat("0", Form().numero_nota_inicial);
    return n.size() > 6 ? n.substr(n.size() - 6) : n;
  }

  void ImprimeCabecalhoNota(bool primeiraPagina) {
    TRDprint& rd = Impressora();
    rd.Imp(3, 130, NumeroFormulario());
    rd.Imp(3, 104, "X");
    std::string tipo;
    {
      Owned<TQuery> q = NovaQuery(kTipoPessoa);
      q->ParamByName("codigo_cliente").SetValue(Nota().FieldByName("CODIGO_CLIENTE")->Value());
      q->Open();
      if (!q->IsEmpty()) tipo = q->FieldByName("tipo_pessoa")->AsString();
    }
    const bool cnpj = tipo == "J" || (u_.cnpjDaPropriedade && !Texto("CNPJ_PR").empty());
    const std::string d = SomenteNumeros(Texto("CGC_CLIENTE"));
    const std::string saida = Texto("DATA_SAIDA");
    std::vector<CampoLinha> campos = {
        {{8, 24}, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 25)},
        {{8, 50}, Texto("CODIGO_NATUREZA_OPERACAO")},
        {{11, 24}, Texto("CODIGO_CLIENTE") + "- " + Texto("RAZAO_SOCIAL_CLIENTE")},
        {{11, 101}, PontuaDocumento(d, cnpj)},
        {{11, 126}, Texto("DATA_EMISSAO")},
        {{13, 24}, Texto("ENDERECO_CLIENTE")},
        {{13, 81}, Texto("BAIRRO_CLIENTE")},
        {{13, 109}, Texto("CEP_CLIENTE")},
        {{13, 126}, saida.substr(0, 10)},
        {{15, 24}, Texto("CIDADE_CLIENTE")},
        {{15, 75}, Texto("FONE_CLIENTE")},
        {{15, 92}, Texto("UF_CLIENTE")},
        {{15, 102}, Texto("INSCRICAO_ESTADUAL_CLIENTE")}};
    if (saida.size() > 10) campos.push_back({{15, 126}, saida.substr(10, 20)});
    ImpCamposLinha(rd, campos);
    if (!primeiraPagina) return;
    Owned<TQuery> t = NovaQuery(kTitulo);
    t->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Nota().FieldByName("SEQUENCIAL_PEDIDO")->Value());
    t->Open();
    if (t->IsEmpty()) return;
    const std::string numero = t->FieldByName("NUMERO_TITULO")->AsString();
    const size_t traco = numero.find('-');
    rd.Imp(16, 45,
           "Titulo : " + FormatFloat("0", Form().numero_nota_inicial) + "-" +
               (traco == std::string::npos ? "" : numero.substr(traco + 1)) +
               "  VENC : " + t->FieldByName("Data_Vencimento")->AsString() +
               " Valor : " + t->FieldByName("Valor")->AsString());
  }

  void ImprimeReferencias() {
    TRDprint& rd = Impressora();
    rd.Imp(50, 64, "DIVERSAS");
    rd.Imp(50, 83, Texto("NUMERO_PEDIDO"));
    const std::string pedido = Texto("PEDIDO_CLIENTE");
    // An order without the client's reference has no line to show.
    if (!pedido.empty() && pedido != "S/N" && pedido != "-")
      rd.Imp(51, 55, "Ref. Pedido Nº " + pedido);
    // The caption is on the form whether or not the branch has a code yet.
    rd.Imp(53, 78, "CODIGO DO POSTO FISCAL: " + postoFiscal_);
    rd.Imp(59, 78, Texto("REPRESENTANTE_FANTASIA"));
    rd.Imp(64, 124, NumeroFormulario());
  }

  // Every amount and transport box of a continued page struck out, so that
  // only the last page carries amounts.
  void AnulaTotais() override {
    TRDprint& rd = Impressora();
    for (int c : {24, 52, 72, 94, 115}) rd.Imp(41, c, "******");
    for (int c : {24, 52, 94, 115}) rd.Imp(43, c, "******");
    rd.Imp(46, 24, "****************");
    rd.Imp(46, 95, "*******");
    rd.Imp(46, 114, "********");
    rd.Imp(48, 24, "****************");
    rd.Imp(48, 81, "*******");
    rd.Imp(48, 114, "*********");
    rd.Imp(50, 30, "***");
    rd.Imp(50, 46, "*****");
    for (int c : {102, 119}) rd.Imp(50, c, "*******");
    ImprimeReferencias();
  }

  void VerificaQuebraPagina() {
    const int limite = trazido_ ? kLinhasPagina - 1 : kLinhasPagina;
    if (linhasPagina_ < limite || paginas_ <= 1) return;
    carrega_ = true;
    ++linha_;
    Impressora().Imp(linha_, 32, kCarregaTexto + FormatFloat("##,###,##0.00", total_));
    if (disponiveis_ == 0) return;
    AnulaTotais();
    Impressora().Novapagina();
    ImprimeCabecalhoNota(false);
    linha_ = kPrimeiraLinha;
    --disponiveis_;
    linhasPagina_ = 0;
  }

  // The pages the item rows take, counted as the break counts them: a
  // product a line, a discount or an observation (with the blank line after
  // it) two; the first page holds 20, a continued one 19 below its carried
  // total. Counting rows instead let four observations run into the totals.
  static int PaginasDosItens(TQuery& item) {
    int paginas = 0, naPagina = 0;
    for (item.First(); !item.Eof(); item.Next()) {
      if (paginas == 0 || naPagina >= (paginas == 1 ? kLinhasPagina : kLinhasPagina - 1)) {
        ++paginas;
        naPagina = 0;
      }
      naPagina += item.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat() > 0 ? 1 : 2;
    }
    return paginas;
  }

  void ImprimeItensUlvenor() {
    TQuery* item = Form().Q_Item_Nota_Ulvenor;
    item->Close();
    item->ParamByName("seq_nota").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    item->Open();
    paginas_ = disponiveis_ = PaginasDosItens(*item);
    ImprimeCabecalhoNota(true);
    linha_ = kPrimeiraLinha;
    TRDprint& rd = Impressora();
    auto numero = [&](const char* c) { return item->FieldByName(c)->AsFloat(); };
    auto valor = [&](const char* c, int largura) {
      return AlinhaDireita(FormatFloat(kMascaraValorImpressaoNotaSaidaUlvenor, numero(c)), largura);
    };
    auto taxa = [&](const char* c, const char* mascaraNula) {
      TField* f = item->FieldByName(c);
      return FormatFloat(f->IsNull() ? mascaraNula : "0%", f->AsFloat());
    };
    for (item->First(); !item->Eof(); item->Next()) {
      ++linha_;
      if (carrega_ && Centavos(total_) != 0) {
        rd.Imp(linha_, 32,
               kTrazTexto + FormatFloat(kMascaraValorImpressaoNotaSaidaUlvenor, total_));
        trazido_ = true;
        carrega_ = false;
        ++linha_;
      }
      ++linhasPagina_;
      if (numero("ID_ITEM_SAIDA_PRODUTO") > 0) {
        rd.Imp(linha_, 20, item->FieldByName("CODIGO_GRUPO")->AsString());
        rd.Imp(linha_, 24, AlinhaDireita(FormatFloat("######", numero("CODIGO_PRODUTO")), 7));
        rd.Imp(linha_, 33, Copy(item->FieldByName("NOME_PRODUTO")->AsString(), 1, 25));
        rd.Imp(linha_, 60, AlinhaDireita(FormatFloat("###", numero("QUANTIDADE")), 3));
        rd.Imp(linha_, 65, "PC");
        rd.Imp(linha_, u_.colSituacao, item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
        rd.Imp(linha_, u_.colUnidade, item->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString());
        // The newer form's boxes overlap (the weight starts on the unit's second
        // column, the price inside the weight, the IPI amount on the rate's
        // sign): each amount goes to the right of its box without blanks in
        // front, so that it leaves its neighbour whole, and one too long for
        // the room its neighbour leaves starts a blank after it.
        int livre = 0;  // the first column after the last amount of the line
        auto direita = [&](int coluna, const std::string& texto, int largura) {
          const int tamanho = Length(texto);
          const int inicio = std::max(coluna + std::max(0, largura - tamanho), livre + 1);
          rd.Imp(linha_, inicio, texto);
          livre = inicio + tamanho;
        };
        direita(u_.colPeso, FormatFloat("##0.000#", numero("PESO_LIQUIDO")), 10);
        direita(u_.colUnitario,
                FormatFloat(kMascaraValorImpressaoNotaSaidaUlvenor, numero("VALOR_UNITARIO")), 10);
        direita(u_.colTotal,
                FormatFloat(kMascaraValorImpressaoNotaSaidaUlvenor, numero("VALOR_TOTAL_PRODUTO")),
                11);
        direita(u_.colIcms, taxa("ALIQUOTA_ICMS", u_.mascaraIcmsNula), u_.larguraIcms);
        if (u_.colAliquotaIpi) {
          direita(u_.colAliquotaIpi, taxa("ALIQUOTA_IPI", "##%"), 3);
          direita(u_.colValorIpi, FormatFloat("###,##0.00", numero("VALOR_IPI")), 9);
        }
        total_ += numero("VALOR_TOTAL_PRODUTO");
      } else if (item->FieldByName("OBSERVACAO")->IsNull()) {
        rd.Imp(linha_, 33, Copy(item->FieldByName("NOME_PRODUTO")->AsString(), 1, 35));
        rd.Imp(linha_, 101, valor("VALOR_TOTAL_PRODUTO", 11));
        ++linhasPagina_;
      } else {
        rd.Imp(linha_, 24, TextoEmUmaLinha(item->FieldByName("OBSERVACAO")->AsString()));
        ++linhasPagina_;
        ++linha_;
      }
      VerificaQuebraPagina();
    }
  }

  void ImprimeTotais() {
    TRDprint& rd = Impressora();
    // Each amount ends where its box ends, printed without the blanks that
    // would align it: the products total's box starts inside the ICMS
    // substitution's, and its blanks erased that amount's last figures.
    auto valor = [&](int linha, int coluna, const char* c, int largura) {
      const std::string texto = FormatFloat(kMascaraValorImpressaoNotaSaidaUlvenor, Numero(c));
      const int tamanho = static_cast<int>(texto.size());
      rd.Imp(linha, coluna + std::max(0, largura - tamanho), texto);
    };
    // A full page leaves the order's observation the observations' line:
    // they then follow it, a blank after its end.
    if (!Nota().FieldByName("OBSERVACOES")->IsNull())
      rd.Imp(39, linhaObservacaoNota_ == 39 ? std::max(45, fimObservacaoNota_ + 1) : 45,
             Texto("OBSERVACOES"));
    valor(41, 24, "BASE_ICMS", 15);
    valor(41, 41, "IMPOSTO_ICMS", 15);
    valor(41, 72, "BASE_ICMS_SUBSTITUICAO", 15);
    valor(41, 94, "IMPOSTO_ICMS_SUBSTITUICAO", 15);
    valor(41, 105, "TOTAL_PRODUTOS", 21);
    valor(43, 24, "FRETE", 15);
    rd.Imp(43, 52, "0,00");
    rd.Imp(43, 94, "0,00");
    valor(43, 105, "VALOR_TOTAL", 21);
    const bool propria = Texto("TIPO_TRANSPORTE") == "PR";
    if (propria) rd.Imp(44, 65, "CARGA PROPRIA");
    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd, {{{46, 24}, Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {propria ? LugarCampo{} : LugarCampo{46, 91}, Texto("TIPO_FRETE")},
                        {{46, 95}, Texto("PLACA_VEICULO")},
                        {{46, 109}, Texto("UF_TRANSPORTADORA")},
                        {{46, 114}, Texto("CGC_TRANSPORTADORA")},
                        {{48, 24}, Texto("ENDERECO_TRANSPORTADORA")},
                        {{48, 81}, Texto("CIDADE_TRANSPORTADORA")},
                        {{48, 114}, Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(50, 30, Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(50, 46, Texto("ESPECIE_VOLUMES"));
    rd.Imp(50, 102, AlinhaDireita(FormatFloat("#,##0.000", Numero("PESO_BRUTO")), 9));
    rd.Imp(50, 119, AlinhaDireita(FormatFloat("#,##0.000", Numero("PESO_LIQUIDO")), 9));
    const double icmsFrete = Numero("VALOR_ICMS_FRETE");
    if (icmsFrete != 0) {
      rd.Imp(58, 24,
             "ICMS do Frete R$ " + FormatFloat(kMascaraValorImpressaoNotaSaidaUlvenor, icmsFrete) +
                 " , a ser recolhido em conta");
      rd.Imp(59, 24, " grafica.");
    }
    ImprimeReferencias();
  }

  void ImprimeNota() {
    carrega_ = trazido_ = false;
    total_ = 0;
    linhasPagina_ = 0;
    NumeraAntesDeImprimir();
    ImprimeItensUlvenor();
    linhaObservacaoNota_ = fimObservacaoNota_ = 0;
    if (!Nota().FieldByName("OBSERVACAO_NOTA")->IsNull()) {
      ++linha_;
      const std::string observacao = TextoEmUmaLinha(Texto("OBSERVACAO_NOTA"));
      Impressora().Imp(linha_, 24, observacao);
      linhaObservacaoNota_ = linha_;
      fimObservacaoNota_ = 24 + Length(observacao);
      ++linha_;
    }
    ImprimeTotais();
  }

  const TFormularioUlvenor& u_;
  std::string postoFiscal_;
  bool carrega_ = false, trazido_ = false;
  double total_ = 0;
  int linhasPagina_ = 0, paginas_ = 0, disponiveis_ = 0;
  int linhaObservacaoNota_ = 0, fimObservacaoNota_ = 0;  // the column after its end
};

TFormularioNotaSaida PaginaImpressaoNotaSaidaUlvenor() {
  TFormularioNotaSaida f;
  f.linhas = 68;
  f.colunas = 80;
  f.lpp = Oito;
  f.fonte = S17cpp;
  return f;
}

}  // namespace

void ImprimeNotasUlvenor(TF_Nota_Faturada** Form, const TFormularioUlvenor& formulario) {
  static const TFormularioNotaSaida pagina = PaginaImpressaoNotaSaidaUlvenor();
  TImpressaoUlvenor(Form, pagina, formulario).ExecutaUlvenor();
}

}  // namespace vorta
