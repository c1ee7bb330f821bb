#pragma once
// Where a plant's certificate form leaves room for each text, and the steps
// that fill it.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

struct Posicao {
  int linha = 0, coluna = 0;
};

struct RodapeGorvane {
  Posicao notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, firma, consignatario,
      sif, embarcador, transporte, destino, horaLacre, lacre, vias, localData, dia, mes, ano;
};

// The product area runs from primeiraLinha for `linhas` lines.
struct PlanoGorvane {
  int primeiraLinha, linhas;
  int colunaDescricao, colunaPeso, colunaQuantidade, colunaNatureza;
  RodapeGorvane rodape;
};

struct LayoutGorvane {
  PlanoGorvane comestivel, naoComestivel;
  const char* marcaConsulta = "";      // the plant's tag on the edibility statement
  const char* semHoraLacre = nullptr;  // printed where no seal time was typed
  const char* formatoAno = "yyyy";
};

void ImprimeCertificadoGorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                               const LayoutGorvane& Layout);

}  // namespace vorta
