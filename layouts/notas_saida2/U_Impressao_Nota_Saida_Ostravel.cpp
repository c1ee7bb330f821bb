#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Ostravel.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida2/ImpressaoNotaSaidaTela.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kInscricao =
    "Select vorta.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
    "INSCRICAO_ESTADUAL_CLIENTE From DUAL ";

const char* const kValorOstravel = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";

class TImpressaoOstravel : public TImpressaoNotaSaidaTela {
 public:
  using TImpressaoNotaSaidaTela::TImpressaoNotaSaidaTela;

 protected:
  bool ItensDetalhados() const override { return Calculo() == "METODO_J"; }
  void MarcaNotaImpressa() override { MarcaNotaImpressaSerieUm(); }

  void ImprimeNotaTela() override {
    ImprimeCabecalho();
    const int itens = ImprimeItensOstravel();
    ImprimeObservacoesOstravel(itens);
    ReabreParametros();
    freteCidade_ = FreteDaCidade();
    ImprimeTotais();
    ImprimeFreteEIcms();
    TRDprint& rd = Impressora();
    rd.Imp(61, 86, FormatFloat("000000", Form().numero_nota_inicial));
    // The stub's client name ends a blank before the note's amount.
    ImpCamposLinha(rd, {{{63, 20}, Texto("NOME_CLIENTE")},
                        {{63, 75}, "R$ " + FormatFloat(kValorOstravel, Numero("VALOR_TOTAL"))}});
  }

 private:
  void ImprimeCabecalho() {
    TRDprint& rd = Impressora();
    rd.Imp(2, 61, "XX");
    rd.Imp(2, 88, FormatFloat("000000", Form().numero_nota_inicial));
    rd.Imp(7, 2, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 28));
    rd.Imp(7, 31, Texto("CODIGO_NATUREZA_OPERACAO"));
    auto inscricao =
        AbreQuery(kInscricao, {{"inscricao", Variant(Texto("INSCRICAO_ESTADUAL_CLIENTE"))},
                               {"tipo_pessoa", Variant(Texto("TIPO_PESSOA"))},
                               {"uf", Variant(Texto("UF_CLIENTE"))}});
    // A client's name, address, district or town as long as the register
    // keeps them ends a blank before the next field of its line.
    ImpCamposLinha(rd,
                   {{{10, 2}, Texto("NOME_ENTIDADE_CLIENTE")},
                    {{10, 62}, DocumentoCliente()},
                    {{10, 86}, Texto("DATA_EMISSAO")},
                    {{12, 2}, Texto("ENDERECO_CLIENTE")},
                    {{12, 53}, Texto("BAIRRO_CLIENTE")},
                    {{12, 73}, Texto("CEP_CLIENTE")},
                    {{12, 86}, Texto("DATA_SAIDA")},
                    {{14, 2}, Texto("CIDADE_CLIENTE")},
                    {{14, 37}, Texto("FONE_CLIENTE")},
                    {{14, 57}, Texto("UF_CLIENTE")},
                    {{14, 62}, inscricao->FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString()}});
    if (Parametro("utiliza_selo_fiscal") == 1)
      rd.Imp(15, 10, "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto("SELO_FISCAL"));
  }

  int ImprimeItensOstravel() {
    TRDprint& rd = Impressora();
    TQuery& item = AbreItensTela();
    auto valor = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    int n = 0;
    quantidadeUltimo_ = 0;
    for (item.First(); !item.Eof(); item.Next(), ++n) {
      const int l = 23 + n;
      rd.Imp(l, 1, RetRec(FormatFloat("#####", valor("CODIGO_PRODUTO")), 5));
      rd.Imp(l, 7, Copy(item.FieldByName("DESCRICAO")->AsString(), 1, 40));
      rd.Imp(l, 51, item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
      rd.Imp(l, 55, Copy(item.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), 1, 3));
      // The quantity's box (57-63) shares its first column with a
      // three-letter unit, and column 64 parts it from the weight: the
      // figures are set against the box's right edge and its blanks are not
      // printed, so a quantity of up to six places leaves the unit whole;
      // one of seven or eight places takes the unit's last letters, as the
      // form's boxes overlap.
      rd.ImpD(l, 63, FormatFloat("00#.###", valor("QUANTIDADE")));
      rd.Imp(l, 65, RetRec(FormatFloat("#####.00", valor("PESO_LIQUIDO")), 6));
      rd.Imp(l, 72, RetRec(FormatFloat("###,##0.00", valor("VALOR_UNITARIO")), 8));
      rd.Imp(l, 83, RetRec(FormatFloat(kValorOstravel, valor("TOTAL_ITEM")), 10));
      rd.Imp(l, 94, FormatFloat("#0", valor("ALIQUOTA_ICMS")));
      quantidadeUltimo_ = valor("QUANTIDADE");
    }
    linha_ = 23 + n;
    return n;
  }

  void ImprimeObservacoesOstravel(int n) {
    // Ten items end where the observations would start: they follow there.
    linha_ = (n < 10 ? 34 : n == 10 ? linha_ : n <= 12 ? 35 : 36) - 1;
    auto imprime = [&](const std::string& texto) {
      for (const std::string& l : QuebraTexto(TextoEmUmaLinha(texto), 61))
        Impressora().Imp(++linha_, 11, l);
    };
    if (!Nota().FieldByName("OBSERVACOES_CORPO")->IsNull()) imprime(Texto("OBSERVACOES_CORPO"));
    TQuery& obs = AbreObservacoes();
    for (obs.First(); !obs.Eof(); obs.Next()) imprime(obs.FieldByName("OBSERVACAO")->AsString());
  }

  void ImprimeTotais() {
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c) { return FormatFloat(kValorOstravel, Numero(c)); };
    if (!Nota().FieldByName("OBSERVACOES")->IsNull()) rd.Imp(38, 40, Texto("OBSERVACOES"));
    rd.Imp(40, 14, valor("BASE_ICMS"));
    rd.Imp(40, 30, valor("IMPOSTO_ICMS"));
    rd.Imp(40, 55, "0,00");
    rd.Imp(40, 70, "0,00");
    rd.Imp(40, 82, valor("TOTAL_PRODUTOS"));
    const bool semFrete = Parametro("imprime_frete_nota") == 0 && freteCidade_.tipo != 1;
    rd.Imp(42, 14, semFrete ? "0,00" : valor("FRETE"));
    rd.Imp(42, 30, "0,00");
    rd.Imp(42, 55, valor("DESPESAS_ACESSORIAS"));
    rd.Imp(42, 70, valor("VALOR_TOTAL_IPI"));
    rd.Imp(42, 82, valor("VALOR_TOTAL"));
    // A carrier's name or address as long as the register keeps it ends a
    // blank before the next field of its line.
    ImpCamposLinha(rd, {{{45, 2}, Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {{45, 57}, Texto("TIPO_FRETE")},
                        {{45, 59}, Texto("PLACA_VEICULO")},
                        {{45, 75}, Texto("CGC_TRANSPORTADORA")},
                        {{47, 2}, Texto("ENDERECO_TRANSPORTADORA")},
                        {{47, 48}, Texto("CIDADE_TRANSPORTADORA")},
                        {{47, 70}, Texto("UF_TRANSPORTADORA")},
                        {{47, 75}, Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(49, 10, Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(49, 20, quantidadeUltimo_ <= 1 ? Texto("ESPECIE_VOLUMES") : "DIVERSOS");
    rd.Imp(49, 67, FormatFloat("###.000", Numero("PESO_BRUTO")));
    rd.Imp(49, 84, FormatFloat("###.000", PesoLiquidoItens()));
    rd.Imp(51, 20, "Pedido No. - " + Texto("NUMERO_PEDIDO"));
  }

  void ImprimeFreteEIcms() {
    const double percentual = Parametro("percentual_base");
    const bool freteNota = Parametro("imprime_frete_nota") == 1;
    const double frete = Numero("FRETE");
    const double aliquota = freteCidade_.aliquota;
    TRDprint& rd = Impressora();
    auto resumo = [](double v) { return AlinhaDireita(FormatFloat(kResumo, v), 12); };
    if (percentual == 0) {
      rd.Imp(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
      int l = 52;
      TQuery* q = Form().Q_Resumo;
      q->Close();
      q->ParamByName("Sequencial_nota_saida")
          .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
      q->Open();
      for (q->First(); !q->Eof(); q->Next()) {
        ++l;
        auto numero = [&](const char* c) { return q->FieldByName(c)->AsFloat(); };
        rd.Imp(l, 2, AlinhaDireita(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
        const std::string taxa = FormatFloat("##0.00", numero("ALIQUOTA"));
        if (!freteNota) {
          rd.Imp(l, 10, resumo(numero("BASE_CALCULO")));
          rd.Imp(l, 25, resumo(numero("IMPOSTO_DEBITADO")));
          rd.Imp(l, 39, taxa);
          continue;
        }
        rd.Imp(l, 11, resumo(numero("BASE_CALCULO") - frete));
        rd.Imp(l, 24, AlinhaEsquerda(q->FieldByName("OBSERVACAO")->AsString(), 22));
        rd.Imp(l, 49, resumo(numero("IMPOSTO_DEBITADO") - frete * aliquota / 100));
        rd.Imp(l, 66, taxa);
      }
      if (!freteNota) return;
      ++l;
      rd.Imp(l, 2, "Base de Cálculo do Frete: ");
      rd.Imp(l, 31, resumo(frete));
      rd.Imp(l, 57, "ICMS Frete: ");
      // The value's box begins inside its caption: a small value starts
      // after the caption instead of blanking its end.
      const std::string icms = Trim(FormatFloat(kResumo, frete * aliquota / 100));
      rd.Imp(l, std::max(69, 78 - static_cast<int>(icms.size())), icms);
      return;
    }
    if (percentual < 0 || !freteNota) return;
    const double base = percentual * frete / 100;
    rd.Imp(52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    rd.Imp(53, 5, "VALOR DA PRESTACAO R$        " + resumo(frete));
    rd.Imp(54, 5, "BASE DE CALCULO    R$        " + resumo(base));
    rd.Imp(55, 5, "ICMS A SER RETIDO  R$        " + resumo(aliquota * base / 100));
  }

  double quantidadeUltimo_ = 0;
  TFreteCidade freteCidade_;
};

TFormularioNotaSaida FormularioOstravel() {
  TFormularioNotaSaida f;
  f.linhas = 66;
  f.colunas = 166;
  f.fonte = S12cpp;
  return f;
}

}  // namespace

void Impressao_Nota_Saida_Ostravel(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = FormularioOstravel();
  TImpressaoOstravel(Form, formulario).ExecutaTela();
}

}  // namespace vorta
