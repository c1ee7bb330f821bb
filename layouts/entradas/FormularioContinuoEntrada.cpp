#include "layouts/entradas/FormularioContinuoEntrada.h"

#include <cmath>

#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Belquino.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Carvessi.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const std::string kEtiqueta = "/*PRG #7955*/";

inline constexpr const char* kSqlQuantidadeItens = R"sql(
       , COUNT(1) OVER() QTD_ITENS
)sql";

class Continua {
 public:
  Continua(TRDprint& rd, const TFolhaContinuaEntrada& folha, TQuery& cabecalho)
      : rd_(rd), f_(folha), q_(cabecalho) {}

  // A place without styles prints in the plain default.
  void Imp(const CampoContinuoEntrada& c, const std::string& texto) const {
    if (c.Linha > 0) rd_.ImpF(c.Linha, c.Coluna, texto, c.Fontes);
  }
  std::string Texto(const char* coluna) const { return q_.FieldByName(coluna)->AsString(); }
  double Valor(const char* coluna) const { return q_.FieldByName(coluna)->AsFloat(); }

  void ImprimeCabecalhoNota() {
    const std::string numero = FormatFloat("000000", Valor("NOTA_ENTRADA"));
    Imp(f_.Xx, "XX");
    Imp(f_.Numero, numero);
    Imp(f_.NumeroRodape, numero);
    ImpCamposLinha(rd_,
                   {CampoNaFolha(f_.Operacao, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)),
                    CampoNaFolha(f_.CodigoOperacao, Texto("CODIGO_NATUREZA_OPERACAO")),
                    CampoNaFolha(f_.Nome, Texto("RAZAO_SOCIAL_FORNECEDOR")),
                    CampoNaFolha(f_.Documento, DocumentoNotaEntrada(Texto("CGC_FORNECEDOR"))),
                    CampoNaFolha(f_.Emissao, Texto("DATA_EMISSAO")),
                    CampoNaFolha(f_.Entrada, Texto("DATA_ENTRADA")),
                    CampoNaFolha(f_.Endereco, Texto("ENDERECO_FORNECEDOR")),
                    CampoNaFolha(f_.Cep, Texto("CEP_FORNECEDOR")),
                    CampoNaFolha(f_.Bairro, Texto("BAIRRO_FORNECEDOR")),
                    CampoNaFolha(f_.Cidade, Texto("CIDADE_FORNECEDOR")),
                    CampoNaFolha(f_.Fone, Texto("FONE_FORNECEDOR")),
                    CampoNaFolha(f_.Uf, Texto("UF_FORNECEDOR")),
                    CampoNaFolha(f_.Inscricao, Texto("IE_FORNECEDOR")),
                    CampoNaFolha(f_.Hora, Texto("HORA_ENTRADA"))},
                   {{f_.Xx.Linha, f_.Xx.Coluna}, {f_.Numero.Linha, f_.Numero.Coluna}});
    linha_ = f_.LinhaInicial;
    naFolha_ = 0;
  }

  void AnulaTotais() const {
    for (const auto& e : f_.Anulados) rd_.Imp(e.Linha, e.Coluna, e.Texto);
  }

  void Itens(TQuery& itens) {
    const std::string observacoes = TextoEmUmaLinha(Texto("OBSERVACOES"));
    const int linhasObservacao = static_cast<int>(std::ceil(Length(observacoes) / 130.0));
    double transportado = 0;
    int lidos = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
      ++linha_;
      ++lidos;
      ++naFolha_;
      const bool ultimo = itens.FieldByName("QTD_ITENS")->AsInteger() == lidos;
      if (naFolha_ > f_.ItensPorFolha ||
          (ultimo && naFolha_ + linhasObservacao > f_.ItensPorFolha)) {
        const std::string total = FormatFloat("##,###,##0.00", transportado);
        rd_.Imp(linha_, 10, "A TRANSPORTAR....           " + total);
        AnulaTotais();
        rd_.Novapagina();
        ImprimeCabecalhoNota();
        ++linha_;
        rd_.Imp(linha_, 10, "DE TRANSPORTE....           " + total);
        naFolha_ = 2;
        ++linha_;
      }
      Item(itens);
      transportado += itens.FieldByName("VALOR_TOTAL")->AsFloat();
      if (!ultimo) continue;
      for (std::string resto = observacoes; !Trim(resto).empty();
           resto = Copy(resto, 131, Length(resto)))
        rd_.Imp(++linha_, f_.ColObservacoes, Copy(resto, 1, 130));
    }
  }

  void Item(TQuery& itens) const {
    auto v = [&](const char* c) { return itens.FieldByName(c)->AsFloat(); };
    rd_.Imp(linha_, f_.ColCodigo, itens.FieldByName("CODIGO_MATERIAL")->AsString());
    rd_.Imp(linha_, f_.ColDescricao, Copy(itens.FieldByName("DESCRICAO")->AsString(), 1, 40));
    rd_.Imp(linha_, f_.ColUnidade, itens.FieldByName("UNIDADE_ENTRADA")->AsString());
    if (v("QUANTIDADE_UND") > 0)
      rd_.Imp(linha_, f_.ColQuantidade, FormatFloat("00#.###", v("QUANTIDADE_UND")));
    if (v("VALOR_UNITARIO") > 0)
      ImpMoedaNotaEntrada(rd_, linha_, f_.ColUnitario, v("VALOR_UNITARIO"));
    if (v("VALOR_TOTAL") > 0) ImpMoedaNotaEntrada(rd_, linha_, f_.ColTotal, v("VALOR_TOTAL"));
    if (v("ALIQUOTA_ICMS") > 0)
      rd_.Imp(linha_, f_.ColAliquota, FormatFloat("#0.0", v("ALIQUOTA_ICMS")));
  }

  void Totais() const {
    auto moeda = [&](const char* c) { return MoedaNotaEntrada(Valor(c)); };
    const std::string linha1[5] = {moeda("BASE_CALCULO_ICMS"), moeda("VALOR_ICMS"), "0,00", "0,00",
                                   AlinhaDireita(moeda("TOTAL_PRODUTOS"), 10)};
    const std::string linha2[5] = {moeda("FRETE"), "0,00", "0,00", moeda("VALOR_IPI"),
                                   AlinhaDireita(moeda("VALOR_TOTAL"), 10)};
    for (int i = 0; i < 5; ++i) {
      rd_.Imp(f_.LinhaTotais1, f_.ColTotais1[i], linha1[i]);
      rd_.Imp(f_.LinhaTotais2, f_.ColTotais2[i], linha2[i]);
    }
  }

  void Transporte() const {
    const int* l = f_.LinhasTransporte;
    const auto& c = f_.ColTransporte;
    auto peso = [&](const char* col) { return AlinhaDireita(MoedaNotaEntrada(Valor(col)), 10); };
    rd_.Imp(l[0], c[0][0], Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(l[0], c[0][1], Texto("TIPO_FRETE"));
    rd_.ImpF(l[0], c[0][2], Texto("PLACA_CAMINHAO"), {comp12});
    rd_.Imp(l[0], c[0][3], DocumentoNotaEntrada(Texto("CGC_TRANSPORTADORA")));
    rd_.Imp(l[1], c[1][0], Texto("ENDERECO_TRANSPORTADORA"));
    rd_.Imp(l[1], c[1][1], Texto("CIDADE_TRANSPORTADORA"));
    rd_.Imp(l[1], c[1][2], Texto("UF_TRANSPORTADORA"));
    rd_.Imp(l[1], c[1][3], Texto("IE_TRANSPORTADORA"));
    rd_.Imp(l[2], c[2][0], Texto("QUANTIDADE_VOLUMES"));
    rd_.Imp(l[2], c[2][1], Texto("ESPECIE_VOLUMES"));
    rd_.Imp(l[2], c[2][2], peso("PESO_BRUTO"));
    rd_.Imp(l[2], c[2][3], peso("PESO_LIQUIDO"));
  }

 private:
  TRDprint& rd_;
  const TFolhaContinuaEntrada& f_;
  TQuery& q_;
  int linha_ = 0, naFolha_ = 0;
};

// The company the note belongs to; a note that cannot be read is told and
// printed as any other company's.
double EmpresaDaNota(double Nota) {
  try {
    return EmpresaNotaEntrada(Nota, kEtiqueta);
  } catch (const std::exception&) {
    Application().MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.",
                             MB_ICONWARNING);
    return 0;
  }
}

}  // namespace

void ImprimeNotaEntradaContinua(TComponent* Owner, TRDprint& RD, double Nota,
                                const TFolhaContinuaEntrada& Folha) {
  const double empresa = EmpresaDaNota(Nota);
  if (Folha.DespachaPlantas && (empresa == 4 || empresa == 5)) {
    if (empresa == 4)
      Impressao_Nota_Entrada_Gorvane_Carvessi(Owner, &RD, Nota);
    else
      Impressao_Nota_Entrada_Gorvane_Belquino(Owner, &RD, Nota);
    Abort();
  }
  Owned<TQuery> cabecalho = AbreDaNota(ComEtiqueta(SqlCabecalhoNotaEntrada(true), kEtiqueta), Nota);
  RD.TamanhoQteLinhas = 88;
  RD.TamanhoQteColunas = Folha.Colunas;
  RD.TamanhoQteLPP = Oito;
  RD.FonteTamanhoPadrao = S20cpp;
  RD.UsaGerenciadorImpr = Folha.Gerenciador;
  RD.Abrir();
  // A failure halfway drops the job: no half-laid-out form reaches the
  // printer, and the note stays unmarked.
  EntregaNotaEntrada(RD, [&] {
    for (bool primeira = true; !cabecalho->Eof(); cabecalho->Next(), primeira = false) {
      if (!primeira) RD.Novapagina();
      Continua nota(RD, Folha, *cabecalho);
      nota.ImprimeCabecalhoNota();
      Owned<TQuery> itens =
          AbreDaNota(ComEtiqueta(SqlItensNotaEntrada(kSqlQuantidadeItens), kEtiqueta), Nota);
      nota.Itens(*itens);
      nota.Totais();
      nota.Transporte();
      if (Folha.Adicional) Folha.Adicional(RD, *cabecalho);
      MarcaNotaEntradaImpressa(Nota, kEtiqueta);
    }
  });
}

}  // namespace vorta
